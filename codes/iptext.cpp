#include "iptext.h"

#include "ipv4.h"
#include "lines.h"
#include "numerals.h"
#include "texts.h"

#include <array>

namespace codes {

namespace {

std::u16string Dotted(std::uint32_t address) {
  return Cat({Decimal(address >> 24), u".", Decimal((address >> 16) & 0xFF), u".", Decimal((address >> 8) & 0xFF), u".",
              Decimal(address & 0xFF)});
}

std::u16string DottedBits(std::uint32_t address) {
  return Cat({DigitsOf(address >> 24, 2, 8), u".", DigitsOf((address >> 16) & 0xFF, 2, 8), u".",
              DigitsOf((address >> 8) & 0xFF, 2, 8), u".", DigitsOf(address & 0xFF, 2, 8)});
}

// A row of a block: the address as written, padded so that every row is
// as long and the bit columns stand one under another, then its bits.
Row AddressRow(std::uint32_t address, std::u16string_view sign = {}, std::u16string_view spokenSign = {}) {
  std::u16string dotted = Dotted(address);
  dotted.resize(15, u' ');
  return {Cat({dotted, u"  ", DottedBits(address)}), Cat({spokenSign, Dotted(address)}), std::u16string(sign)};
}

// "192 = 11000000₂, 168 = 10101000₂, ..."
StepLine BytesLine(std::u16string_view label, std::uint32_t address) {
  StepLine line;
  Plain(line, Cat({label, Dotted(address), u": "}));
  for (unsigned i = 0; i < 4; ++i) {
    const std::uint32_t byte = (address >> (24 - 8 * i)) & 0xFF;
    Plain(line, Cat({i > 0 ? u", " : u"", Decimal(byte), u" = "}));
    Numeral(line, DigitsOf(byte, 2, 8), 2);
  }
  Plain(line, u".");
  return line;
}

void AddTwo(StepLine& line, unsigned exponent) {
  Power(line, u"2", Decimal(exponent));
}

StepPart OnesPart(const Network& n, unsigned prefix) {
  const OnesCounts ones = OnesCountsOf(n.network, prefix);
  const unsigned free = 32 - prefix;
  StepPart part{std::u16string(texts::kCodesIpOnesHeading), {}};
  part.lines.push_back(TextLine({texts::kCodesIpOnesFixedBefore, Decimal(prefix), texts::kCodesIpOnesFixedMiddle,
                                 Decimal(ones.fixed), texts::kCodesIpOnesFixedAfter, Decimal(free),
                                 texts::kCodesIpOnesFree}));
  for (unsigned j = 0; j <= free; ++j) {
    StepLine line;
    Plain(line, Cat({texts::kCodesIpOnesRow, Decimal(ones.fixed + j), u": "}));
    const std::u16string term = Cat({u"C(", Decimal(free), u", ", Decimal(j), u")"});
    Spoken(line, RunKind::Plain, term,
           Cat({texts::kCodesIpSpokenBinomialBefore, Decimal(free), texts::kCodesIpSpokenBinomialMiddle, Decimal(j)}));
    Plain(line, Cat({u" = ", Decimal(ones.counts[j]), u"."}));
    part.lines.push_back(std::move(line));
  }
  part.lines.push_back(TextLine({texts::kCodesIpEven, Decimal(ones.even), texts::kCodesIpOdd, Decimal(ones.odd), u"."}));
  part.lines.push_back(TextLine({free > 0 ? texts::kCodesIpHalfWhy : texts::kCodesIpOneAddress}));
  return part;
}

Steps NetworkSteps(const IpRequest& request) {
  const std::uint32_t address = request.address.value;
  Steps steps;
  if (!request.prefix) {
    steps.parts.push_back({std::u16string(texts::kCodesIpBinaryHeading),
                           {BytesLine(texts::kCodesIpAddress, address), TextLine({texts::kCodesIpNeedMask})}});
    return steps;
  }
  const unsigned prefix = *request.prefix;
  const Network n = NetworkOf(address, prefix);
  const std::u16string slash = Cat({u"/", Decimal(prefix)});
  steps.parts.push_back({{}, {TextLine({texts::kStepsAnswer, texts::kCodesIpAnswerNetwork, Dotted(n.network), slash,
                                        texts::kCodesIpAnswerBroadcast, Dotted(n.broadcast),
                                        texts::kCodesIpAnswerAddresses, Decimal(n.addresses),
                                        texts::kCodesIpAnswerHosts, Decimal(n.hosts), u"."})}});

  StepPart binary{std::u16string(texts::kCodesIpBinaryHeading), {BytesLine(texts::kCodesIpAddress, address)}};
  if (request.maskWritten) {
    binary.lines.push_back(TextLine({texts::kCodesIpMaskLine, Dotted(n.mask), u" = ", DottedBits(n.mask),
                                     texts::kCodesIpMaskToPrefix, Decimal(prefix), texts::kCodesIpZerosCount,
                                     Decimal(32 - prefix), texts::kCodesIpPrefixIs, slash, u"."}));
  } else {
    binary.lines.push_back(TextLine({texts::kCodesIpPrefixLine, slash, texts::kCodesIpPrefixToMask, Decimal(prefix),
                                     texts::kCodesIpZerosCount, Decimal(32 - prefix), u": ", DottedBits(n.mask),
                                     u" = ", Dotted(n.mask), u"."}));
  }
  steps.parts.push_back(std::move(binary));

  StepPart network{std::u16string(texts::kCodesIpNetworkHeading), {}};
  AddBlock(network.lines, {AddressRow(address), AddressRow(n.mask, u"&", texts::kCodesIpSpokenAnd), {},
                           AddressRow(n.network, {}, texts::kCodesIpSpokenNetwork)});
  network.lines.push_back(TextLine({texts::kCodesIpAndRule, Dotted(n.network), u"."}));
  steps.parts.push_back(std::move(network));

  StepPart broadcast{std::u16string(texts::kCodesIpBroadcastHeading), {}};
  broadcast.lines.push_back(TextLine({texts::kCodesIpWildcard, Dotted(n.wildcard), u"."}));
  AddBlock(broadcast.lines, {AddressRow(n.network), AddressRow(n.wildcard, u"|", texts::kCodesIpSpokenOr), {},
                             AddressRow(n.broadcast, {}, texts::kCodesIpSpokenBroadcast)});
  broadcast.lines.push_back(TextLine({texts::kCodesIpOrRule, Dotted(n.broadcast), u"."}));
  steps.parts.push_back(std::move(broadcast));

  StepPart count{std::u16string(texts::kCodesIpCountHeading), {}};
  StepLine addresses;
  Plain(addresses, Cat({texts::kCodesIpHostBits, Decimal(prefix), u" = ", Decimal(32 - prefix),
                        texts::kCodesIpAddressesCount}));
  AddTwo(addresses, 32 - prefix);
  Plain(addresses, Cat({u" = ", Decimal(n.addresses), u"."}));
  count.lines.push_back(std::move(addresses));
  if (n.hosts > 0) {
    count.lines.push_back(TextLine({texts::kCodesIpHostsCount, Decimal(n.addresses), u" - 2 = ", Decimal(n.hosts),
                                    texts::kCodesIpHostsWhy}));
    count.lines.push_back(TextLine({texts::kCodesIpFirstHost, Dotted(n.network + 1), texts::kCodesIpLastHost,
                                    Dotted(n.broadcast - 1), u"."}));
  } else {
    count.lines.push_back(TextLine({n.addresses == 1 ? texts::kCodesIpOnlyAddress : texts::kCodesIpTwoAddresses}));
  }
  steps.parts.push_back(std::move(count));
  steps.parts.push_back(OnesPart(n, prefix));
  return steps;
}

// "до 18 единиц": the bound a fact sets, with its reason.
StepPart FactPart(const IpFact& fact, std::size_t number, PrefixRange range) {
  StepPart part{Cat({texts::kCodesIpFactHeading, Decimal(number)}), {}};
  std::vector<StepLine>& lines = part.lines;
  switch (fact.kind) {
    case IpFactKind::InNetwork: {
      part.heading += Cat({u": ", Dotted(fact.a.value), texts::kCodesIpInNetwork, Dotted(fact.b.value)});
      AddBlock(lines, {AddressRow(fact.a.value, {}, texts::kCodesIpSpokenAddress),
                       AddressRow(fact.b.value, {}, texts::kCodesIpSpokenNetwork)});
      if (fact.b.value == 0) {
        lines.push_back(TextLine({texts::kCodesIpNetworkNoOnes}));
      } else {
        lines.push_back(TextLine({texts::kCodesIpLastOneBefore, Decimal(range.low), texts::kCodesIpLastOneMiddle,
                                  Decimal(range.low), texts::kCodesIpLastOneAfter}));
      }
      break;
    }
    case IpFactKind::SameNetwork:
      part.heading += Cat({u": ", Dotted(fact.a.value), texts::kCodesIpSameNetwork, Dotted(fact.b.value),
                           texts::kCodesIpOneNetwork});
      AddBlock(lines, {AddressRow(fact.a.value, {}, texts::kCodesIpSpokenAddress),
                       AddressRow(fact.b.value, {}, texts::kCodesIpSpokenAddress)});
      break;
    case IpFactKind::Nodes: {
      part.heading += Cat({u": ", texts::kCodesIpAtLeast, Decimal(fact.nodes)});
      const auto bits = HostBitsFor(fact.nodes);
      if (!bits) {
        lines.push_back(TextLine({texts::kCodesIpTooManyNodes}));
        return part;
      }
      StepLine need;
      Plain(need, texts::kCodesIpNodesNeedBefore);
      AddTwo(need, *bits);
      Plain(need, Cat({u" - 2 = ", Decimal((std::uint64_t{1} << *bits) >= 4 ? (std::uint64_t{1} << *bits) - 2 : 0),
                       texts::kCodesIpNodesNeedMiddle, Decimal(*bits), texts::kCodesIpNodesNeedAfter,
                       Decimal(32 - *bits), u"."}));
      lines.push_back(std::move(need));
      return part;
    }
  }
  const bool same = fact.a.value == fact.b.value;
  const unsigned common = CommonPrefix(fact.a.value, fact.b.value);
  if (same) {
    lines.push_back(TextLine({texts::kCodesIpSameAddress}));
  } else {
    lines.push_back(TextLine({texts::kCodesIpCommonBefore, Decimal(common + 1), texts::kCodesIpCommonMiddle,
                              Decimal(common), texts::kCodesIpCommonEnd}));
  }
  return part;
}

// "255.255.192.0 (/18)".
std::u16string MaskName(unsigned prefix) { return Cat({Dotted(PrefixMask(prefix)), u" (/", Decimal(prefix), u")"}); }

Steps SearchSteps(const IpRequest& request) {
  Steps steps;
  PrefixRange all{0, 32};
  std::vector<StepPart> facts;
  for (std::size_t i = 0; i < request.facts.size(); ++i) {
    const IpFact& fact = request.facts[i];
    const PrefixRange range = fact.kind == IpFactKind::InNetwork     ? InNetwork(fact.a.value, fact.b.value)
                              : fact.kind == IpFactKind::SameNetwork ? SameNetwork(fact.a.value, fact.b.value)
                                                                     : HoldsNodes(fact.nodes);
    StepPart part = FactPart(fact, i + 1, range);
    part.lines.push_back(range.Empty()               ? TextLine({texts::kCodesIpFactNone})
                         : range.low == range.high ? TextLine({texts::kCodesIpFactOnly, Decimal(range.low), u"."})
                                                   : TextLine({texts::kCodesIpFactRangeBefore, Decimal(range.low),
                                                               texts::kCodesIpRangeTo, Decimal(range.high), u"."}));
    facts.push_back(std::move(part));
    all = Intersection(all, range);
  }
  StepLine answer;
  Plain(answer, texts::kStepsAnswer);
  if (all.Empty()) {
    Plain(answer, texts::kCodesIpAnswerNone);
  } else if (all.low == all.high) {
    Plain(answer, Cat({texts::kCodesIpAnswerOne, MaskName(all.low), u"."}));
  } else {
    Plain(answer, Cat({texts::kCodesIpAnswerCount, Decimal(all.high - all.low + 1), texts::kCodesIpAnswerFrom,
                       MaskName(all.low), texts::kCodesIpRangeTo, MaskName(all.high), u"."}));
  }
  steps.parts.push_back({{}, {std::move(answer)}});
  for (StepPart& part : facts) steps.parts.push_back(std::move(part));

  StepPart masks{std::u16string(texts::kCodesIpMasksHeading), {}};
  if (all.Empty()) {
    masks.lines.push_back(TextLine({texts::kCodesIpNoMask}));
    steps.parts.push_back(std::move(masks));
    return steps;
  }
  if (request.facts.size() > 1) {
    masks.lines.push_back(TextLine({texts::kCodesIpAllFactsBefore, Decimal(all.low), texts::kCodesIpRangeTo,
                                    Decimal(all.high), u"."}));
  }
  for (unsigned p = all.low; p <= all.high; ++p) {
    std::u16string dotted = Dotted(PrefixMask(p));
    dotted.resize(15, u' ');
    std::u16string slash = Cat({u"/", Decimal(p)});
    slash.resize(4, u' ');
    StepLine line;
    Spoken(line, RunKind::Monospace, Cat({slash, u" ", dotted, u" ", DottedBits(PrefixMask(p))}),
           Cat({texts::kCodesIpSpokenPrefix, Decimal(p), u", ", Dotted(PrefixMask(p))}));
    masks.lines.push_back(std::move(line));
  }
  masks.lines.push_back(TextLine({texts::kCodesIpMaskCount, Decimal(all.high - all.low + 1), u"."}));
  if (all.low == all.high) {
    steps.parts.push_back(std::move(masks));
    return steps;
  }
  const auto addresses = [](unsigned p) { return Decimal(std::uint64_t{1} << (32 - p)); };
  masks.lines.push_back(TextLine({texts::kCodesIpSmallest, MaskName(all.low), texts::kCodesIpOnesCount, Decimal(all.low),
                                  texts::kCodesIpAddressesWord, addresses(all.low), texts::kCodesIpLargest,
                                  MaskName(all.high), texts::kCodesIpOnesCount, Decimal(all.high),
                                  texts::kCodesIpAddressesWord, addresses(all.high), u"."}));
  // The bytes that differ from mask to mask, as the exam asks for one.
  for (unsigned byte = 0; byte < 4; ++byte) {
    const auto value = [byte](unsigned p) { return (PrefixMask(p) >> (24 - 8 * byte)) & 0xFF; };
    if (value(all.low) == value(all.high)) continue;
    std::vector<std::u16string> values;
    for (unsigned p = all.low; p <= all.high; ++p) {
      const std::u16string v = Decimal(value(p));
      if (values.empty() || values.back() != v) values.push_back(v);
    }
    std::u16string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
      list += Cat({i == 0 ? u"" : i + 1 == values.size() ? texts::kCodesIpOr : u", ", values[i]});
    }
    masks.lines.push_back(TextLine({texts::kCodesIpByteNames[byte], texts::kCodesIpByteValues, list, u"."}));
  }
  steps.parts.push_back(std::move(masks));
  return steps;
}

}  // namespace

Steps IpSteps(const IpRequest& request) { return request.facts.empty() ? NetworkSteps(request) : SearchSteps(request); }

}  // namespace codes
