/*
 * Registers the script-facing names of Long, ULong, HandValue, NumberHelper and Bit32.
 * DescribeNumbers builds each box from DescribeBox and adds further groups of operations to it.
 * Long and ULong take their arithmetic from the table kArithmetic, which DescribeArithmetic turns
 * into overloads, some that change a box in place and some that return a new value. The
 * comparisons, masks and shifts are registered directly from the C++ functions.
 */
#include "host/describe.h"

#include <cmath>
#include <functional>

#include "host/numbers/bit_masks.h"
#include "host/numbers/integer_box.h"
#include "host/numbers/number_helper.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Description;
using reflect::Registry;

// Box must have a Value and constructors from nothing, from Value's type and from text. That type
// decides the middle constructor: signed 64 bits for Long, unsigned for ULong and HandValue. Names
// labels the parameters of the entry registered just before it, so the order of this chain
// matters.
template <class Box>
Description<Box> DescribeBox(Registry& registry, std::string_view name) {
  return registry.Class<Box>(name)
      .template Constructor<>()
      .template Constructor<decltype(Box::Value)>()
      .Names("value")
      .template Constructor<std::string_view>()
      .Names("text")
      .template CountsAsInteger<&Box::Value>()
      .Property("Value", &Box::Value);
}

// Long cannot be passed here: its shifts are constrained to unsigned types, so taking their
// address would not compile.
template <class Box>
void DescribeMaskOperations(Description<Box> description) {
  description.Method("ShiftLeft", &Box::ShiftLeft)
      .Names("v")
      .Method("ShiftRight", &Box::ShiftRight)
      .Names("v")
      .Method("OR", &Box::OR)
      .Names("v")
      .Method("AND", &Box::AND)
      .Names("v");
}

// One operation of arithmetic, in the forms that scripts reach it by.
template <class Box>
struct Arithmetic {
  std::string_view method;
  // Registered as a function of two operands, which leaves both of them as they were.
  std::string_view operator_name;
  // Changes the left operand. The operators that give a box run it on a copy, so both forms wrap
  // alike.
  void (Box::*in_place)(Box);
  // Used when the number stands on the left, and also for `box op number` where operator_cuts is
  // false.
  double (*in_floating_point)(double, double);
  // Whether `box op number` cuts the number to an integer and gives a box. If not, it gives a
  // floating-point number, as `number op box` always does.
  bool operator_cuts = true;
  // False leaves the method with its box overload alone.
  bool method_takes_numbers = true;
};

// Gives a function object such as std::plus<> the plain function address that the table stores.
template <class Operation>
double Apply(double left, double right) {
  return Operation()(left, right);
}

// Multiplying and dividing by a number keep the fraction: a box of 7 times 0.5 gives 3.5. Adding
// 0.5 to it cuts the 0.5 to 0 and gives a box of 7. Between two boxes the result is a box, so 7
// divided by 2 is 3.
template <class Box>
constexpr Arithmetic<Box> kArithmetic[] = {
    {"Add", "op_Addition", &Box::Add, Apply<std::plus<>>},
    {"Sub", "op_Subtraction", &Box::Sub, Apply<std::minus<>>},
    {"Mul", "op_Multiply", &Box::Mul, Apply<std::multiplies<>>, /*operator_cuts=*/false},
    {"Div", "op_Division", &Box::Div, Apply<std::divides<>>, /*operator_cuts=*/false,
     /*method_takes_numbers=*/false},
    {"Remainder", "op_Modulus", &Box::Remainder,
     [](double left, double right) { return std::fmod(left, right); }},
};

// A script's integer has overloads of its own, so that it never loses bits on its way through a
// double.
template <class Box>
void DescribeArithmetic(Description<Box>& description, const Arithmetic<Box>& operation) {
  using Integer = decltype(Box::Value);
  // `left` is a copy, so the script's own box stays unchanged and the result is a new one.
  const auto exact = [in_place = operation.in_place](Box left, Box right) {
    (left.*in_place)(right);
    return left;
  };
  const auto by_integer = [exact](Box left, Integer right) { return exact(left, Box(right)); };
  // For a ULong of 5 and -1.0, IntegerForm gives 2^64 - 1, and the wrapping addition then gives 4.
  const auto by_number = [exact](Box left, double right) {
    return exact(left, Box::IntegerForm(right));
  };
  const auto floating = operation.in_floating_point;

  description.Method(operation.method, operation.in_place).Names("other");
  if (operation.method_takes_numbers) {
    // These overloads take the box by reference and assign the result back, so they change it just
    // as the box overload does.
    description
        .Method(operation.method, [=](Box& box, Integer other) { box = by_integer(box, other); })
        .Names("other")
        .Method(operation.method, [=](Box& box, double other) { box = by_number(box, other); })
        .Names("other");
  }

  const std::string_view name = operation.operator_name;
  description.Function(name, exact).Names("left, right");
  if (operation.operator_cuts) {
    description.Function(name, by_integer)
        .Names("left, right")
        .Function(name, by_number)
        .Names("left, right");
  } else {
    // The box becomes a double here, so a value beyond 2^53 may be rounded.
    description.Function(name, [=](Box left, double right) { return floating(left.Value, right); })
        .Names("left, right");
  }
  // A number on the left gives a floating-point result even where the operator cuts: 10.5 minus a
  // box of 3 is 7.5.
  description.Function(name, [=](double left, Box right) { return floating(left, right.Value); })
      .Names("left, right");
}

template <class Box, class OtherBox>
Description<Box> DescribeIntegerBox(Registry& registry, std::string_view name) {
  Description<Box> description = DescribeBox<Box>(registry, name);
  for (const auto& operation : kArithmetic<Box>) DescribeArithmetic(description, operation);
  // Converting from the other kind keeps the 64 bits, so a Long of -1 arrives as a ULong of 2^64 -
  // 1.
  return description.ConvertsFrom([](OtherBox other) { return Box(other); })
      .Method("Equals", &Box::Equals)
      .Names("other")
      .Method("Less", &Box::Less)
      .Names("other")
      .Method("LessOrEquals", &Box::LessOrEquals)
      .Names("other")
      .Method("Greater", &Box::Greater)
      .Names("other")
      .Method("GreaterOrEquals", &Box::GreaterOrEquals)
      .Names("other")
      .Method("ToString", &Box::ToString);
}

}  // namespace

void DescribeNumbers(Registry& registry) {
  DescribeIntegerBox<Long, ULong>(registry, "Long");
  DescribeMaskOperations(DescribeIntegerBox<ULong, Long>(registry, "ULong"));
  // Gets no arithmetic, comparisons or ToString, since HandValue has no such members.
  DescribeMaskOperations(DescribeBox<Bridge::HandValue>(registry, "Bridge.HandValue"));

  registry.Class<NumberHelper>("Ostrand.NumberHelper")
      .Constructor<>()
      .Function("Equal", NumberHelper::Equal)
      .Names("left, right")
      .Function("Less", NumberHelper::Less)
      .Names("left, right")
      .Function("LessOrEqual", NumberHelper::LessOrEqual)
      .Names("left, right")
      .Function("Greater", NumberHelper::Greater)
      .Names("left, right")
      .Function("GreaterOrEqual", NumberHelper::GreaterOrEqual)
      .Names("left, right")
      .Function("GetNumber", NumberHelper::GetNumber)
      .Names("value");

  registry.Class<Bridge::Bit32>("Bridge.Bit32")
      .Function("Not", Bridge::Bit32::Not)
      .Names("v")
      .Function("LShift", Bridge::Bit32::LShift)
      .Names("v, count")
      .Function("RShift", Bridge::Bit32::RShift)
      .Names("v, count")
      .Function("And", Bridge::Bit32::And)
      .Names("a, b")
      .Function("XOR", Bridge::Bit32::XOR)
      .Names("a, b")
      .Function("OR", Bridge::Bit32::OR)
      .Names("a, b");
}

}  // namespace rivelane
