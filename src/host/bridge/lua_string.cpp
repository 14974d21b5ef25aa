#include "host/bridge/lua_string.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"
#include "host/lua.h"
#include "reflect/access.h"

namespace rivelane::Bridge {
namespace {

FormatArgument ToArgument(const Value& value) {
  switch (value.GetKind()) {
    case reflect::Kind::Nil: return {};
    case reflect::Kind::Boolean: return value.Raw<bool>();
    case reflect::Kind::Integer: return value.Raw<std::int64_t>();
    case reflect::Kind::Number: return value.Raw<double>();
    case reflect::Kind::Table:
    case reflect::Kind::Function: {
      // As tostring shows it, which heeds a table's __tostring; print asks the global one too.
      const Value shown = Lua::Call("tostring", value);
      return shown.Is<std::string>() ? shown.As<std::string>() : reflect::ToText(value);
    }
    default:
      if (value.Is<DateTime>()) return value.As<DateTime>();
      return reflect::ToText(value);
  }
}

std::string_view FirstCharacter(std::string_view text) {
  const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
  return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues)};
}

}  // namespace

std::string LuaString::Format(std::string_view pattern, std::span<const Value> values) {
  std::vector<FormatArgument> arguments;
  std::ranges::transform(values, std::back_inserter(arguments), ToArgument);
  return rivelane::Format(pattern, std::span<const FormatArgument>(arguments));
}

std::vector<std::string> LuaString::Split(std::string_view text, std::string_view separator) {
  if (separator.empty()) throw ArgumentError("the separator is empty");
  const auto pieces = rivelane::Split(text, FirstCharacter(separator));
  return {pieces.begin(), pieces.end()};
}

}  // namespace rivelane::Bridge
