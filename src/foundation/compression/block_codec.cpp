/*
 * Packs bytes into a self-describing block and unpacks them again. A block is a flag byte, its own
 * total size, the unpacked size and a body, which is either the raw input or a run of groups. Each
 * group is a control word followed by up to 31 items, and the word's bits, from the lowest up,
 * tell a literal byte (0) from a match (1) that repeats earlier output. PackBlock finds matches
 * through MatchFinder, and UnpackBlock checks each field before relying on it. Both directions
 * share kMatchForms and the limits on matches, which must change together.
 */
#include "foundation/compression/block_codec.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/errors.h"

namespace rivelane {
namespace {

constexpr std::uint8_t kCompressedFlag = 1;
constexpr std::uint8_t kLongHeaderFlag = 2;
constexpr std::uint8_t kLevel = 3;
// Comes to 0x4C, which leaves the two lowest bits free for the flags above.
constexpr std::uint8_t kFixedFlags = 0x40 + kLevel * 4;
// Below this, both sizes fit in one byte each: the body is at most as long as the input, so the
// longest short block has 3 + 215 = 218 bytes.
constexpr std::size_t kLongHeaderFrom = 216;  // Bytes of input.
constexpr std::size_t kWordSize = 4;
constexpr int kItemsPerWord = 31;
constexpr std::uint32_t kEndMark = 1U << kItemsPerWord;

constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 258;
constexpr std::size_t kMinOffset = 3;
// 17 bits, which is what the two longest match forms have left for the offset.
constexpr std::size_t kMaxOffset = (1 << 17) - 1;
constexpr std::size_t kNoMatchStartsIn = 10;  // The last bytes of the input.
constexpr std::size_t kNoMatchEndsIn = 4;

// `length` bytes, repeated from `offset` bytes back.
struct Match {
  std::size_t length = 0;
  std::size_t offset = 0;
};

// One way to write a match: from the lowest bit up, a tag, the length and the offset.
struct MatchForm {
  std::size_t size;
  std::uint32_t tag;
  int tag_bits;
  int length_bits;
  std::size_t length_bias;

  bool Tags(std::uint8_t first_byte) const { return first_byte % (1U << tag_bits) == tag; }

  // Both numbers must fit in their bits. Length 5 at offset 100 fails the first two forms, which
  // hold no length but 3, and fits the third: 5 - 3 = 2 in 4 bits and 100 in 10 bits.
  bool Holds(Match match) const {
    return (match.length - length_bias) >> length_bits == 0 &&
           match.offset >> (8 * size - tag_bits - length_bits) == 0;
  }

  // For that match the third form gives (100 << 4 | 2) << 2 | 0b10 = 6410, and Decode takes the
  // same steps backward.
  std::uint32_t Encode(Match match) const {
    return (match.offset << length_bits | (match.length - length_bias)) << tag_bits | tag;
  }

  Match Decode(std::uint32_t code) const {
    code >>= tag_bits;
    return {code % (1U << length_bits) + length_bias, code >> length_bits};
  }
};

// Shortest first. The last tag is the one before it with a length of 2, which no match has.
constexpr MatchForm kMatchForms[] = {
    {.size = 1, .tag = 0b00, .tag_bits = 2, .length_bits = 0, .length_bias = 3},
    {.size = 2, .tag = 0b01, .tag_bits = 2, .length_bits = 0, .length_bias = 3},
    {.size = 2, .tag = 0b10, .tag_bits = 2, .length_bits = 4, .length_bias = 3},
    {.size = 3, .tag = 0b11, .tag_bits = 2, .length_bits = 5, .length_bias = 2},
    {.size = 4, .tag = 0b11, .tag_bits = 7, .length_bits = 8, .length_bias = 3},
};

// No byte of a block stands for more bytes than this: the longest match takes four.
constexpr std::size_t kMaxExpansion = kMaxLength / 4 + 1;

void Store(std::uint8_t* place, std::uint32_t number, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) place[i] = number >> (8 * i);
}

void Append(Bytes& bytes, std::uint32_t number, std::size_t size) {
  bytes.resize(bytes.size() + size);
  Store(&bytes[bytes.size() - size], number, size);
}

// Chains the positions that start with the same three bytes, newest first.
class MatchFinder {
 public:
  explicit MatchFinder(ByteView input) : input_(input), older_(input.size()) {}

  // The longest match at `position`; too short to use if there is none. Positions must not fall.
  Match Find(std::size_t position) {
    Match best;
    if (input_.size() - position <= kNoMatchStartsIn) return best;
    // Positions are chained just before they are needed, including those that a match skipped.
    // Stopping kMinOffset short of `position` keeps every candidate far enough back.
    for (; chained_ + kMinOffset <= position; ++chained_) {
      older_[chained_] = std::exchange(newest_[Hash(chained_)], chained_);
    }

    // The match must leave the last bytes of the input as literals, as Decompress demands.
    const std::size_t room = std::min(kMaxLength, input_.size() - kNoMatchEndsIn - position);
    const ByteView wanted = input_.subspan(position, room);
    std::uint32_t start = newest_[Hash(position)];
    for (int tries = 0; tries < kMaxTries && best.length < room; ++tries) {
      // Chains lead to ever older positions, so once one is too far back, the rest are too.
      if (start == kNone || position - start > kMaxOffset) break;
      // Different bytes can share a hash, so the real bytes are compared. The source may run on
      // past `position`, which is how a long run becomes one match.
      const auto stop = std::ranges::mismatch(wanted, input_.subspan(start)).in1;
      const std::size_t length = stop - wanted.begin();
      // On a tie the earlier find stays, which is the nearer one and may fit a shorter form.
      if (length > best.length) best = {length, position - start};
      start = older_[start];
    }
    return best;
  }

 private:
  static constexpr int kHashBits = 12;
  static constexpr int kMaxTries = 16;
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  std::size_t Hash(std::size_t position) const {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
    const std::uint32_t start =
        input_[position] | input_[position + 1] << 8 | input_[position + 2] << 16;
    // Keeps the top 12 bits of the product, so the result is a valid index into the 4096 entries
    // of newest_.
    return start * kGoldenRatio >> (32 - kHashBits);
  }

  ByteView input_;
  std::vector<std::uint32_t> newest_ = std::vector<std::uint32_t>(1 << kHashBits, kNone);
  std::vector<std::uint32_t> older_;
  std::size_t chained_ = 0;
};

Bytes Compress(ByteView input) {
  Bytes body;
  MatchFinder finder(input);
  for (std::size_t position = 0; position < input.size();) {
    // An index and not a pointer, because the body may move as it grows. The word's place is
    // reserved now and filled in once its items are known.
    const std::size_t control_place = body.size();
    std::uint32_t control = kEndMark;
    Append(body, 0, kWordSize);
    for (int item = 0; item < kItemsPerWord && position < input.size(); ++item) {
      const Match match = finder.Find(position);
      if (match.length < kMinLength) {
        body.push_back(input[position++]);
        continue;
      }
      // The search cannot fail: the last form holds lengths from 3 to 258 and offsets up to
      // kMaxOffset, which are the limits that Find keeps.
      const MatchForm* const form = std::ranges::find_if(
          kMatchForms, [match](const MatchForm& each) { return each.Holds(match); });
      Append(body, form->Encode(match), form->size);
      control |= 1U << item;
      position += match.length;
    }
    Store(&body[control_place], control, kWordSize);
  }
  return body;
}

static_assert(kMaxBlockHeaderBytes == 1 + 2 * kWordSize);

void Require(bool sound, const char* damage) {
  if (!sound) throw FormatError(std::string("damaged block: ") + damage);
}

// Takes a little-endian number off the front of `bytes`.
std::uint32_t Take(ByteView& bytes, std::size_t size) {
  Require(size <= bytes.size(), "it ends early");
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < size; ++i) number |= std::uint32_t{bytes[i]} << (8 * i);
  bytes = bytes.subspan(size);
  return number;
}

Match TakeMatch(ByteView& body) {
  Require(!body.empty(), "it ends early");
  // Searched longest first, because the low two bits of the 7-bit tag are also the tag of the
  // three-byte form, which would otherwise claim it. The 2-bit tags cover all four values, so some
  // form is found.
  const auto form = std::find_if(std::rbegin(kMatchForms), std::rend(kMatchForms),
                                 [&](const MatchForm& each) { return each.Tags(body.front()); });
  return form->Decode(Take(body, form->size));
}

Bytes Decompress(ByteView body, std::size_t size) {
  // Checked before reserving, so that a small block cannot claim a huge size: a body of 100 bytes
  // may claim at most 6564.
  Require(size / kMaxExpansion <= body.size(), "it cannot hold the size that it claims");
  Bytes output;
  output.reserve(size);
  while (output.size() < size) {
    std::uint32_t control = Take(body, kWordSize);
    // With its top bit set, the word reaches 1 after exactly 31 shifts, which is how the loop
    // below knows that the group is used up.
    Require(control >= kEndMark, "a control word has no end mark");
    for (; control != 1 && output.size() < size; control >>= 1) {
      if (control % 2 == 0) {
        output.push_back(Take(body, 1));
        continue;
      }
      const auto [length, offset] = TakeMatch(body);
      const std::size_t left = size - output.size();
      // Keeps the copy from reaching back before the start of the output.
      Require(offset >= kMinOffset && offset <= output.size(), "a match has a bad offset");
      // The same limits as in Find, which also keep the output from growing past `size`: with 20
      // bytes left, a match may have at most 16.
      Require(left > kNoMatchStartsIn && length + kNoMatchEndsIn <= left, "a match runs too far");
      // Byte by byte, because a match may repeat what it is writing.
      for (std::size_t i = 0; i < length; ++i) output.push_back(output[output.size() - offset]);
    }
  }
  return output;
}

}  // namespace

Bytes PackBlock(ByteView input) {
  if (input.size() > std::numeric_limits<std::int32_t>::max()) {
    throw ArgumentError("too many bytes for one block");
  }
  const Bytes compressed = Compress(input);
  // Input that does not shrink is stored raw, so a block is at most 9 bytes longer than its input.
  // An empty input gives the three bytes 0x4C, 3 and 0.
  const bool shrank = compressed.size() < input.size();
  const ByteView body = shrank ? ByteView(compressed) : input;
  const bool long_header = input.size() >= kLongHeaderFrom;
  const std::size_t field_size = long_header ? kWordSize : 1;

  Bytes block;
  block.push_back(kFixedFlags | (long_header ? kLongHeaderFlag : 0) |
                  (shrank ? kCompressedFlag : 0));
  // Counts the header too: 100 raw bytes give 103.
  Append(block, 1 + 2 * field_size + body.size(), field_size);
  Append(block, input.size(), field_size);
  block.insert(block.end(), body.begin(), body.end());
  return block;
}

Bytes UnpackBlock(ByteView block, std::size_t max_size) {
  ByteView rest = block;
  const std::uint32_t flags = Take(rest, 1);
  Require((flags & ~(kLongHeaderFlag | kCompressedFlag)) == kFixedFlags, "unknown flags");
  const std::size_t field_size = (flags & kLongHeaderFlag) != 0 ? kWordSize : 1;
  // Must match exactly, so bytes missing from the end or added to it are both refused.
  Require(Take(rest, field_size) == block.size(), "it is not as long as it says");
  const std::size_t size = Take(rest, field_size);
  // Comes before any output is allocated.
  Require(size <= max_size, "it would unpack to more than its kind may hold");

  if ((flags & kCompressedFlag) != 0) return Decompress(rest, size);
  Require(rest.size() == size, "it cannot hold the size that it claims");
  return {rest.begin(), rest.end()};
}

}  // namespace rivelane
