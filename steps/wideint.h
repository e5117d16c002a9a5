// A fixed-width unsigned integer wide enough for exact sums of the digit
// rule's terms: a weight is at most 16^255 (2^1020), a digit at most 168,
// and a text of any length that fits in memory adds fewer than 2^64 of them.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class WideUint {
 public:
  // 1152 bits: 2^1020 * 168 * 2^64 is below 2^1092, with room to spare.
  static constexpr std::size_t kLimbCount = 36;

  constexpr WideUint() noexcept = default;
  constexpr explicit WideUint(std::uint64_t value) noexcept
      : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

  // Adds Other. The width holds every sum the steps make, so nothing is
  // carried out of the top limb.
  constexpr WideUint& operator+=(const WideUint& other) noexcept {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbCount; ++i) {
      carry += std::uint64_t{limbs_[i]} + other.limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    return *this;
  }

  // Subtracts Other, which must not be greater than this value.
  constexpr WideUint& operator-=(const WideUint& other) noexcept {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < kLimbCount; ++i) {
      const std::uint64_t taken = std::uint64_t{other.limbs_[i]} + borrow;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>((std::uint64_t{1} << 32) * borrow + limbs_[i] - taken);
    }
    return *this;
  }

  // Multiplies by a small Factor.
  constexpr WideUint& operator*=(std::uint32_t factor) noexcept {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    return *this;
  }

  friend constexpr WideUint operator+(WideUint a, const WideUint& b) noexcept { return a += b; }
  friend constexpr WideUint operator-(WideUint a, const WideUint& b) noexcept { return a -= b; }
  friend constexpr WideUint operator*(WideUint a, std::uint32_t factor) noexcept {
    return a *= factor;
  }

  friend constexpr bool operator==(const WideUint&, const WideUint&) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(const WideUint& a, const WideUint& b) noexcept {
    for (std::size_t i = kLimbCount; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

  // Returns the value when it fits in 64 bits.
  [[nodiscard]] constexpr std::optional<std::uint64_t> ToUint64() const noexcept {
    for (std::size_t i = 2; i < kLimbCount; ++i) {
      if (limbs_[i] != 0) return std::nullopt;
    }
    return (std::uint64_t{limbs_[1]} << 32) | limbs_[0];
  }

  // Returns Base raised to Exponent.
  [[nodiscard]] static constexpr WideUint Power(std::uint32_t base, unsigned exponent) noexcept {
    WideUint power(1);
    for (unsigned i = 0; i < exponent; ++i) power *= base;
    return power;
  }

  // Returns the value in decimal digits, "0" for zero.
  [[nodiscard]] std::string ToDecimal() const;

 private:
  // Least significant first.
  std::array<std::uint32_t, kLimbCount> limbs_{};
};
