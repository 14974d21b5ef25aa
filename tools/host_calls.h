// The functions that the host calls in the scripts by their global names, and the globals that it
// gives them. The script reference declares each, so that authors see what to define and what the
// host hands over; `script_reference --check` holds the list to the calls that the sources make.
#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "reflect/type.h"

namespace rivelane {

struct HostCall {
  // Whether the scripts define it and the host calls it, or the host sets it.
  enum class Side { Scripts, Host };

  std::string_view path;  // A dotted global name, as Lua::Call takes it.
  Side side;
  reflect::Shape shape;    // A function's: its result, then its parameters.
  std::string_view names;  // Of a function's parameters: "key, language".
  std::string_view when;   // One sentence for the reference.
};

std::span<const HostCall> HostCalls();

// What the sources below `sources` call by name and the list lacks, and what the list has and no
// source calls, one line each.
std::set<std::string> UnlistedHostCalls(const std::filesystem::path& sources);

// The standard functions of Lua that the host calls, which no script defines.
constexpr std::string_view kLuaOwnFunctions[] = {"tostring"};

}  // namespace rivelane
