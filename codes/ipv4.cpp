#include "ipv4.h"

#include <algorithm>
#include <bit>

namespace codes {

std::optional<unsigned> PrefixOf(std::uint32_t mask) noexcept {
  const auto prefix = static_cast<unsigned>(std::countl_one(mask));
  if (PrefixMask(prefix) != mask) return std::nullopt;
  return prefix;
}

unsigned CommonPrefix(std::uint32_t a, std::uint32_t b) noexcept { return static_cast<unsigned>(std::countl_zero(a ^ b)); }

Network NetworkOf(std::uint32_t address, unsigned prefix) noexcept {
  Network n;
  n.mask = PrefixMask(prefix);
  n.network = address & n.mask;
  n.wildcard = ~n.mask;
  n.broadcast = n.network | n.wildcard;
  n.addresses = std::uint64_t{1} << (32 - prefix);
  n.hosts = n.addresses >= 4 ? n.addresses - 2 : 0;
  return n;
}

PrefixRange Intersection(PrefixRange a, PrefixRange b) noexcept {
  return {std::max(a.low, b.low), std::min(a.high, b.high)};
}

PrefixRange InNetwork(std::uint32_t address, std::uint32_t network) noexcept {
  // The last one of the network's address must stand inside the prefix.
  const unsigned low = network == 0 ? 0 : 32 - static_cast<unsigned>(std::countr_zero(network));
  return {low, CommonPrefix(address, network)};
}

PrefixRange SameNetwork(std::uint32_t a, std::uint32_t b) noexcept { return {0, CommonPrefix(a, b)}; }

std::optional<unsigned> HostBitsFor(std::uint64_t nodes) noexcept {
  for (unsigned bits = 0; bits <= 32; ++bits) {
    const std::uint64_t addresses = std::uint64_t{1} << bits;
    const std::uint64_t hosts = addresses >= 4 ? addresses - 2 : 0;
    if (hosts >= nodes) return bits;
  }
  return std::nullopt;
}

PrefixRange HoldsNodes(std::uint64_t nodes) noexcept {
  const auto bits = HostBitsFor(nodes);
  if (!bits) return {1, 0};
  return {0, 32 - *bits};
}

std::uint64_t Binomial(unsigned n, unsigned k) noexcept {
  if (k > n) return 0;
  k = std::min(k, n - k);
  std::uint64_t c = 1;
  // Each partial product C(n - k + i, i) is whole; for n up to 32 no step
  // leaves 64 bits.
  for (unsigned i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

OnesCounts OnesCountsOf(std::uint32_t network, unsigned prefix) {
  OnesCounts ones;
  const unsigned free = 32 - prefix;
  ones.fixed = static_cast<unsigned>(std::popcount(network & PrefixMask(prefix)));
  for (unsigned j = 0; j <= free; ++j) {
    const std::uint64_t count = Binomial(free, j);
    ones.counts.push_back(count);
    ((ones.fixed + j) % 2 == 0 ? ones.even : ones.odd) += count;
  }
  return ones;
}

}  // namespace codes
