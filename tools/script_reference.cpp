// Prints everything that scripts can reach as annotations for the Lua language server.
// `./dev reference` keeps docs/api/rivelane.lua up to date with it.

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "app/binding_lists.h"
#include "base/errors.h"
#include "base/strings.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Kind;
using reflect::Member;
using reflect::Overload;
using reflect::ParameterName;
using reflect::Scope;
using reflect::Shape;
using reflect::Type;

constexpr std::string_view kHeader = R"(---@meta
-- Every class that scripts can reach. Written by `./dev reference` from the class descriptions; do
-- not edit. Add this folder to the language server's `workspace.library`.

---A class table, standing for its type.
---@class Class

---A host byte array. It has `#`, and `tostring` gives its content.
---@class Bytes
---@field [integer] integer

---What `require "protobuf"` gives; see docs/protocol.md.
---@class protobuf
---@field encode fun(message: string, fields: table): string
---@field decode fun(message: string, bytes: Bytes|string): table
)";

constexpr std::pair<std::string_view, std::string_view> kOperators[] = {{"op_Addition", "add"},
                                                                        {"op_Subtraction", "sub"},
                                                                        {"op_Multiply", "mul"},
                                                                        {"op_Division", "div"}};

// More is accepted than is ever given back.
enum class Use { Result, Argument };

// The names that a description gives the parameters of a function being spelt, and whose they are.
struct Naming {
  std::span<const ParameterName> names;
  std::string owner;
};

class Reference {
 public:
  std::string Write(const BindList& registered) {
    for (const Type* type : registered) registered_.emplace(type->name, type);
    for (const auto& [name, type] : registered_) Mention(*type);
    // Writing one class may mention others, which scripts reach without knowing their names.
    while (!unwritten_.empty()) {
      const Type& type = **unwritten_.begin();
      unwritten_.erase(unwritten_.begin());
      sections_[type.name] = type.kind == Kind::Integer ? Enumeration(type) : Class(type);
    }

    std::string text(kHeader);
    for (const std::string_view name : Namespaces()) text += fmt::format("\n{} = {{}}\n", name);
    for (const auto& [name, section] : sections_) text += "\n" + section;
    return text;
  }

  // The parameters that the descriptions leave without a name, one line each.
  const std::set<std::string>& Unnamed() const { return unnamed_; }

 private:
  std::set<std::string_view> Namespaces() const {
    std::set<std::string_view> names;
    for (const auto& [name, type] : registered_) {
      for (std::size_t dot = 0; (dot = name.find('.', dot + 1)) != std::string_view::npos;) {
        if (!registered_.contains(name.substr(0, dot))) names.insert(name.substr(0, dot));
      }
    }
    return names;
  }

  static bool IsDescribed(const Type& type) {
    return reflect::Registry::Instance().Find(type.name) == &type;
  }

  const std::string& Mention(const Type& type) {
    if (!IsDescribed(type))
      throw Error(fmt::format("scripts reach {}, which has no description", type.name));
    if (sections_.emplace(type.name, "").second) unwritten_.insert(&type);
    return type.name;
  }

  std::string Spell(const Type& type, Use use, const Naming& naming) {
    if (&type == &reflect::TypeOf<Bytes>()) return use == Use::Argument ? "Bytes|string" : "Bytes";
    if (type.collection && (use == Use::Argument || !IsDescribed(type))) {
      const std::string element = Spell(type.parts.back(), use, {.owner = naming.owner});
      if (type.IsMap()) {
        return fmt::format("table<{}, {}>", Spell(type.parts[0], use, {.owner = naming.owner}),
                           element);
      }
      return element.find_first_of("|?") == std::string::npos ? element + "[]"
                                                              : fmt::format("({})[]", element);
    }
    switch (type.kind) {
      case Kind::Class: return "Class";
      case Kind::Integer: return IsDescribed(type) ? Mention(type) : type.name;
      case Kind::Any: return type.parts.empty() ? "any" : Joined(type.parts, Use::Result);
      case Kind::Function:
        if (type.parts.empty()) return "function";
        return fmt::format("({})", Signature(std::span(type.parts).subspan(1), type.parts[0],
                                             Use::Result, naming));
      case Kind::Object:
      case Kind::Box: break;
      default: return type.name;
    }

    std::string spelling = Mention(type);
    if (use == Use::Result) return spelling;
    for (const Overload& conversion : type.conversions) {
      spelling += "|" + Spell(*conversion.parameters[0].type, Use::Result, {});
    }
    return type.is_record ? spelling + "|table" : spelling;
  }

  std::string Spell(Shape shape, Use use, const Naming& naming = {}) {
    const bool says_so = shape.type->kind == Kind::Any || shape.type->kind == Kind::Nil;
    return Spell(*shape.type, use, naming) + (shape.nullable && !says_so ? "?" : "");
  }

  std::string Joined(std::span<const Shape> shapes, Use use) {
    std::vector<std::string> spellings;
    for (const Shape shape : shapes) spellings.push_back(Spell(shape, use));
    return fmt::to_string(fmt::join(spellings, ", "));
  }

  std::string Signature(std::span<const Shape> parameters, Shape result, Use use,
                        const Naming& naming, std::vector<std::string> list = {},
                        bool variadic = false) {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
      std::string name = fmt::format("arg{}", index + 1);
      std::span<const ParameterName> own;
      if (index < naming.names.size()) {
        name = naming.names[index].name;
        own = naming.names[index].parameters;
      } else {
        unnamed_.insert(fmt::format("{}: parameter {}", naming.owner, index + 1));
      }
      const Naming inner{own, fmt::format("{}, parameter {}", naming.owner, name)};
      list.push_back(fmt::format("{}: {}", name, Spell(parameters[index], use, inner)));
    }
    if (variadic) list.emplace_back("...: any");
    const std::string call = fmt::format("fun({})", fmt::join(list, ", "));
    return result.type->kind == Kind::Nil ? call : call + ": " + Spell(result, Use::Result);
  }

  std::string Signature(const Overload& overload, const Type& owner, Scope scope,
                        const std::string& name) {
    const std::span parameters(overload.parameters);
    const Naming naming{overload.names, name};
    if (scope == Scope::Static) {
      return Signature(parameters, overload.result, Use::Argument, naming, {}, overload.variadic);
    }
    return Signature(parameters.subspan(1), overload.result, Use::Argument, naming,
                     {"self: " + owner.name}, overload.variadic);
  }

  std::string Fields(const Type& type, Scope scope) {
    std::string text;
    for (const Member& member : type.members) {
      if (member.scope != scope || !member.for_scripts) continue;
      const std::string owner = fmt::format("{}.{}", type.name, member.name);
      for (const Overload& overload : member.overloads) {
        text +=
            fmt::format("---@field {} {}\n", member.name, Signature(overload, type, scope, owner));
      }
      if (member.IsMethod()) continue;
      text += fmt::format("---@field {} {}{}\n", member.name,
                          Spell(member.GetShape(), Use::Result, {member.names, owner}),
                          !member.setter  ? " # read-only"
                          : member.getter ? ""
                                          : " # write-only");
    }
    return text;
  }

  std::string Operators(const Type& type) {
    std::string text;
    for (const auto& [name, symbol] : kOperators) {
      const Member* member = type.FindMember(name, Scope::Static);
      if (!member) continue;
      for (const Overload& overload : member->overloads) {
        if (overload.parameters[0].type != &type) continue;
        text += fmt::format("---@operator {}({}): {}\n", symbol,
                            Spell(overload.parameters[1], Use::Result),
                            Spell(overload.result, Use::Result));
      }
    }
    return text;
  }

  std::string Class(const Type& type) {
    std::string text =
        fmt::format("---@class {}{}\n", type.name, type.base ? ": " + Mention(*type.base) : "");
    if (type.collection) {
      text += fmt::format("---@field [{}] {}\n",
                          type.IsMap() ? Spell(type.parts[0], Use::Result) : "integer",
                          Spell(type.parts.back(), Use::Result));
    }
    text += Fields(type, Scope::Instance) + Operators(type);
    if (!registered_.contains(type.name)) return text;

    const bool inherits = type.base && registered_.contains(type.base->name);
    text += fmt::format("\n---@class {}.Class: {}Class\n", type.name,
                        inherits ? type.base->name + "." : "");
    text += Fields(type, Scope::Static);
    for (const Overload& constructor : type.constructors) {
      text += fmt::format("---@overload {}\n",
                          Signature(constructor, type, Scope::Static, type.name + "()"));
    }
    return text + type.name + " = {}\n";
  }

  std::string Enumeration(const Type& type) const {
    const bool registered = registered_.contains(type.name);
    std::string text = registered ? fmt::format("---@enum {0}\n{0} = {{\n", type.name)
                                  : fmt::format("---@alias {}\n", type.name);
    for (const auto& [name, value] : type.enumerators) {
      text += registered ? fmt::format("  {} = {},\n", name, value)
                         : fmt::format("---| {} # {}\n", value, name);
    }
    return registered ? text + "}\n" : text;
  }

  std::map<std::string_view, const Type*> registered_;
  std::map<std::string_view, std::string> sections_;
  std::set<const Type*> unwritten_;
  std::set<std::string> unnamed_;
};

}  // namespace
}  // namespace rivelane

// With --check, it fails and says so when a description leaves a parameter without a name.
int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string_view(argv[1]) == "--check";
  try {
    rivelane::DescribeEverything();
    rivelane::Reference reference;
    fmt::print("{}", reference.Write(rivelane::AllBindings()));
    if (check && !reference.Unnamed().empty()) {
      for (const std::string& place : reference.Unnamed()) {
        fmt::print(stderr, "script_reference: no name for {}\n", place);
      }
      return EXIT_FAILURE;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "script_reference: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
