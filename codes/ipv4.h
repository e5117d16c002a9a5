// IPv4 addresses and networks: a mask and its prefix, the network and
// broadcast addresses, the counts of addresses and hosts, the masks that
// facts about a network allow, and how many addresses of a network have
// each number of ones. Pure arithmetic on std::uint32_t.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace codes {

// The mask of Prefix ones (0 to 32), then zeros.
[[nodiscard]] constexpr std::uint32_t PrefixMask(unsigned prefix) noexcept {
  return prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
}

// The prefix of a mask that is a run of ones then zeros; none for another.
[[nodiscard]] std::optional<unsigned> PrefixOf(std::uint32_t mask) noexcept;

// How many leading bits two addresses share (32 for the same address).
[[nodiscard]] unsigned CommonPrefix(std::uint32_t a, std::uint32_t b) noexcept;

struct Network {
  std::uint32_t mask = 0;
  std::uint32_t network = 0;
  std::uint32_t wildcard = 0;
  std::uint32_t broadcast = 0;
  std::uint64_t addresses = 0;  // 2^(32 - prefix)
  std::uint64_t hosts = 0;      // addresses - 2, none for /31 and /32

  friend bool operator==(const Network&, const Network&) = default;
};

[[nodiscard]] Network NetworkOf(std::uint32_t address, unsigned prefix) noexcept;

// The prefixes Low to High that a fact allows; empty when Low > High.
struct PrefixRange {
  unsigned low = 0;
  unsigned high = 32;

  [[nodiscard]] bool Empty() const noexcept { return low > high; }
  friend bool operator==(const PrefixRange&, const PrefixRange&) = default;
};

[[nodiscard]] PrefixRange Intersection(PrefixRange a, PrefixRange b) noexcept;

// Address lies in the network whose address is Network: every one of the
// network stands within the prefix, and the two agree there.
[[nodiscard]] PrefixRange InNetwork(std::uint32_t address, std::uint32_t network) noexcept;
// A and B lie in one network.
[[nodiscard]] PrefixRange SameNetwork(std::uint32_t a, std::uint32_t b) noexcept;
// The network holds at least Nodes hosts (addresses - 2).
[[nodiscard]] PrefixRange HoldsNodes(std::uint64_t nodes) noexcept;
// The fewest host bits that hold Nodes hosts; none above 32.
[[nodiscard]] std::optional<unsigned> HostBitsFor(std::uint64_t nodes) noexcept;

// The binomial coefficient C(n, k), for n up to 32 (no step leaves 64 bits).
[[nodiscard]] std::uint64_t Binomial(unsigned n, unsigned k) noexcept;

// How many of the network's 2^(32 - prefix) addresses have each count of
// ones: Counts[j] addresses have Fixed + j ones, Fixed the ones of the
// network's own prefix bits.
struct OnesCounts {
  unsigned fixed = 0;
  std::vector<std::uint64_t> counts;
  std::uint64_t even = 0;
  std::uint64_t odd = 0;

  friend bool operator==(const OnesCounts&, const OnesCounts&) = default;
};

[[nodiscard]] OnesCounts OnesCountsOf(std::uint32_t network, unsigned prefix);

}  // namespace codes
