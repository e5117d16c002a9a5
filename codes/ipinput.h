// The syntax of «IP-адрес»: an address with its mask, or facts to find a
// mask from.
//   network  an address and its mask after a space (192.168.32.160
//            255.255.255.240) or its prefix after "/" (192.168.32.160/28);
//            an address alone shows its bytes
//   facts    separated by ";": "A в N" (address A lies in the network whose
//            address is N), "A и B" (A and B lie in one network), "узлов K"
//            (the network holds at least K nodes)
// An address is four decimal bytes 0 to 255 between dots.
#pragma once

#include "reading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace codes {

struct IpAddress {
  std::uint32_t value = 0;
  std::size_t at = 0;
  std::size_t end = 0;

  friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

enum class IpFactKind : std::uint8_t { InNetwork, SameNetwork, Nodes };

struct IpFact {
  IpFactKind kind = IpFactKind::InNetwork;
  IpAddress a;
  IpAddress b;
  std::uint64_t nodes = 0;

  friend bool operator==(const IpFact&, const IpFact&) = default;
};

struct IpRequest {
  // An address with its mask or prefix (or neither), when no facts are given.
  IpAddress address;
  std::optional<unsigned> prefix;
  bool maskWritten = false;  // the mask was written out, not its prefix
  std::vector<IpFact> facts;

  friend bool operator==(const IpRequest&, const IpRequest&) = default;
};

// Reads Input; Input holds more than spaces. A fault names a byte above
// 255, an address with fewer or more than four bytes, a mask that is not a
// run of ones then zeros, a prefix above 32, and a word or character that
// belongs to no fact.
[[nodiscard]] std::variant<IpRequest, Fault> ReadIpInput(std::u16string_view input);

}  // namespace codes
