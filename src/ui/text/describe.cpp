/*
 * Registers the money formatter and the behaviours that show text with the reflection registry.
 * DescribeTextDisplay is the entry and calls DescribeMoney first. MoneyPalicy2 goes by the name
 * MoneyPalicy there, with its functions, its KMBT list and its powers of ten as constants.
 */
#include "ui/describe.h"

#include "base/numbers.h"
#include "reflect/registry.h"
#include "ui/text/money_palicy.h"
#include "ui/text/name_text_roller.h"
#include "ui/text/text_helpers.h"
#include "ui/text/text_roller.h"
#include "ui/text/vertical_text_roller.h"

namespace rivelane {
namespace {

using reflect::Registry;
using Money = MoneyPalicy2;

// One list serves both sets of constants, so a power added here also gets its inverse.
constexpr std::pair<const char*, std::int64_t> kPowersOfTen[] = {
    {"N10", Money::N10},   {"N100", Money::N100},   {"N1K", Money::N1K},
    {"N10K", Money::N10K}, {"N100K", Money::N100K}, {"N1M", Money::N1M},
    {"N10M", Money::N10M}, {"N100M", Money::N100M}, {"N1B", Money::N1B},
    {"N10B", Money::N10B}, {"N100B", Money::N100B}, {"N1T", Money::N1T},
    {"N10T", Money::N10T}, {"N100T", Money::N100T}, {"N1000T", Money::N1000T},
};

// Because Write is a template argument, each use is a plain function that can be registered next
// to the integer one under the same name. The fraction is dropped before the formatting: 1999.9 is
// written as 1999.
template <auto Write>
std::string OfFraction(double amount, std::string_view unit) {
  return Write(Truncate<std::int64_t>(amount), unit);
}

void DescribeMoney(Registry& registry) {
  auto money = registry.Class<Money>("MoneyPalicy");
  // WesternSuffix reads through KMBT without testing it, so it must not become nil.
  money.StaticField("KMBT", &Money::KMBT, reflect::NotNil())
      .Function("GetNumberFullString", Money::GetNumberFullString)
      .Names("amount, unit")
      .Function("GetNumberFullString", OfFraction<Money::GetNumberFullString>)
      .Names("amount, unit")
      .Function("GetNumberSmallToString", Money::GetNumberSmallToString)
      .Names("amount, unit")
      .Function("GetNumberSmallToString", OfFraction<Money::GetNumberSmallToString>)
      .Names("amount, unit")
      .Function("GetNumberToString", Money::GetNumberToString)
      .Names("amount, unit")
      .Function("GetNumberToString", OfFraction<Money::GetNumberToString>)
      .Names("amount, unit")
      .Function("GetNumberToString00", Money::GetNumberToString00)
      .Names("amount, unit")
      .Function("MoneyString_NoDollar", Money::MoneyString_NoDollar)
      .Names("amount")
      .Function("MoneyString_00_NoDollar", Money::MoneyString_00_NoDollar)
      .Names("amount")
      .Function("GetMoneyFromString",
                [](const std::optional<std::string>& text) {
                  // No text counts as an empty one, which has no digits and so gives 0.
                  return Money::GetMoneyFromString(text.value_or(""));
                })
      .Names("text");
  for (const auto& [name, power] : kPowersOfTen) {
    // The entry N1K, for example, gives the constants N1K and InvN1K.
    money.Constant(name, power).Constant(std::string("Inv") + name, Money::Inv(power));
  }
}

}  // namespace

void DescribeTextDisplay(Registry& registry) {
  DescribeMoney(registry);

  registry.Class<TextRoller, Behaviour>("TextRoller")
      .Field("speed", &TextRoller::speed)
      .Field("spacing", &TextRoller::spacing)
      .Field("width", &TextRoller::width)
      .Method("SetText", &TextRoller::SetText)
      .Names("text");
  registry.Class<NameTextRoller, Behaviour>("NameTextRoller")
      .Field("isMovingAlways", &NameTextRoller::isMovingAlways)
      .Method("Set", &NameTextRoller::Set)
      .Names("name");
  // Registered by name and base alone, with no field or method.
  registry.Class<VerticalTextRoller, Behaviour>("VerticalTextRoller");

  registry.Class<DefaultTextComponent, Behaviour>("DefaultTextComponent")
      .TemplateField("_defalutText", &DefaultTextComponent::_defalutText);
  registry.Class<MoneyChangeEffectComponent, Behaviour>("MoneyChangeEffectComponent");
  registry.Class<TimeCountSizeFixHelper, Behaviour>("TimeCountSizeFixHelper");
}

}  // namespace rivelane
