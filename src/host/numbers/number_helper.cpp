/*
 * Compares script values that may be boxes or plain numbers, and reads numbers from text. The
 * public comparisons differ only in the relation they hand to Holds, which settles nil itself and
 * leaves the rest to Compare.
 */
#include "host/numbers/number_helper.h"

#include "base/strings.h"
#include "host/numbers/integer_box.h"

namespace rivelane {
namespace {

// With 3 on the left and a Long of 5 on the right, the operands are swapped, 5 is found greater
// and the reversal gives less. The second call has a box on its left, so it goes no deeper.
std::partial_ordering Compare(const Value& left, const Value& right) {
  if (left.Is<Long>()) return left.As<Long>().Compare(right);
  if (left.Is<ULong>()) return left.As<ULong>().Compare(right);
  // NOLINTNEXTLINE(modernize-use-nullptr): this 0 reverses an ordering.
  if (right.Is<Long>() || right.Is<ULong>()) return 0 <=> Compare(right, left);
  // Two plain integers are compared as integers, so those beyond 2^53 are not rounded.
  if (left.Is<std::int64_t>()) return Long(left.Raw<std::int64_t>()).Compare(right);
  return left.As<double>() <=> right.As<double>();
}

bool Holds(bool (*relation)(std::partial_ordering), const Value& left, const Value& right) {
  // Comes before Compare because two nils pass Less as well as Equal, which no single ordering
  // could give.
  if (left.IsNil() || right.IsNil()) return left.IsNil() && right.IsNil();
  return relation(Compare(left, right));
}

}  // namespace

bool NumberHelper::Equal(const Value& left, const Value& right) {
  return Holds(std::is_eq, left, right);
}

bool NumberHelper::Less(const Value& left, const Value& right) {
  return Holds(std::is_lt, left, right);
}

bool NumberHelper::LessOrEqual(const Value& left, const Value& right) {
  return Holds(std::is_lteq, left, right);
}

bool NumberHelper::Greater(const Value& left, const Value& right) {
  return Holds(std::is_gt, left, right);
}

bool NumberHelper::GreaterOrEqual(const Value& left, const Value& right) {
  return Holds(std::is_gteq, left, right);
}

Value NumberHelper::GetNumber(const std::optional<std::string>& value) {
  if (!value) return {};
  if (Contains(*value, ".")) return ParseNumber<double>(*value);
  // Signed is tried first: 9223372036854775807 becomes a Long, and one more becomes a ULong.
  if (const auto number = ParseNumber<std::int64_t>(*value)) return Value(Long(*number));
  if (const auto number = ParseNumber<std::uint64_t>(*value)) return Value(ULong(*number));
  return {};
}

}  // namespace rivelane
