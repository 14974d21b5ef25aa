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

template <class Box>
Description<Box> DescribeBox(Registry& registry, std::string_view name) {
  return registry.Class<Box>(name)
      .template Constructor<>()
      .template Constructor<decltype(Box::Value)>()
      .template Constructor<std::string_view>()
      .template CountsAsInteger<&Box::Value>()
      .Property("Value", &Box::Value);
}

template <class Box>
void DescribeMaskOperations(Description<Box> description) {
  description.Method("ShiftLeft", &Box::ShiftLeft)
      .Method("ShiftRight", &Box::ShiftRight)
      .Method("OR", &Box::OR)
      .Method("AND", &Box::AND);
}

// One operation of arithmetic, in the forms that scripts reach it by.
template <class Box>
struct Arithmetic {
  std::string_view method;
  std::string_view operator_name;
  void (Box::*in_place)(Box);
  double (*in_floating_point)(double, double);
  // Whether `box op number` cuts the number to an integer and gives a box. If not, it gives a
  // floating-point number, as `number op box` always does.
  bool operator_cuts = true;
  bool method_takes_numbers = true;
};

template <class Operation>
double Apply(double left, double right) {
  return Operation()(left, right);
}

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
  const auto exact = [in_place = operation.in_place](Box left, Box right) {
    (left.*in_place)(right);
    return left;
  };
  const auto by_integer = [exact](Box left, Integer right) { return exact(left, Box(right)); };
  const auto by_number = [exact](Box left, double right) {
    return exact(left, Box::IntegerForm(right));
  };
  const auto floating = operation.in_floating_point;

  description.Method(operation.method, operation.in_place);
  if (operation.method_takes_numbers) {
    description
        .Method(operation.method, [=](Box& box, Integer right) { box = by_integer(box, right); })
        .Method(operation.method, [=](Box& box, double right) { box = by_number(box, right); });
  }

  const std::string_view name = operation.operator_name;
  description.Function(name, exact);
  if (operation.operator_cuts) {
    description.Function(name, by_integer).Function(name, by_number);
  } else {
    description.Function(name, [=](Box left, double right) { return floating(left.Value, right); });
  }
  description.Function(name, [=](double left, Box right) { return floating(left, right.Value); });
}

template <class Box, class OtherBox>
Description<Box> DescribeIntegerBox(Registry& registry, std::string_view name) {
  Description<Box> description = DescribeBox<Box>(registry, name);
  for (const auto& operation : kArithmetic<Box>) DescribeArithmetic(description, operation);
  return description.ConvertsFrom([](OtherBox other) { return Box(other); })
      .Method("Equals", &Box::Equals)
      .Method("Less", &Box::Less)
      .Method("LessOrEquals", &Box::LessOrEquals)
      .Method("Greater", &Box::Greater)
      .Method("GreaterOrEquals", &Box::GreaterOrEquals)
      .Method("ToString", &Box::ToString);
}

}  // namespace

void DescribeNumbers(Registry& registry) {
  DescribeIntegerBox<Long, ULong>(registry, "Long");
  DescribeMaskOperations(DescribeIntegerBox<ULong, Long>(registry, "ULong"));
  DescribeMaskOperations(DescribeBox<Bridge::HandValue>(registry, "Bridge.HandValue"));

  registry.Class<NumberHelper>("Ostrand.NumberHelper")
      .Constructor<>()
      .Function("Equal", NumberHelper::Equal)
      .Function("Less", NumberHelper::Less)
      .Function("LessOrEqual", NumberHelper::LessOrEqual)
      .Function("Greater", NumberHelper::Greater)
      .Function("GreaterOrEqual", NumberHelper::GreaterOrEqual)
      .Function("GetNumber", NumberHelper::GetNumber);

  registry.Class<Bridge::Bit32>("Bridge.Bit32")
      .Function("Not", Bridge::Bit32::Not)
      .Function("LShift", Bridge::Bit32::LShift)
      .Function("RShift", Bridge::Bit32::RShift)
      .Function("And", Bridge::Bit32::And)
      .Function("XOR", Bridge::Bit32::XOR)
      .Function("OR", Bridge::Bit32::OR);
}

}  // namespace rivelane
