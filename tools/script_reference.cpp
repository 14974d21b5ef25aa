// Prints everything that scripts can reach, and what the host calls in them, as annotations for
// the Lua language server.
// `./dev reference` keeps docs/api/rivelane.lua up to date with it.

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "app/binding_lists.h"
#include "base/errors.h"
#include "base/strings.h"
#include "host_calls.h"
#include "protocol/codec.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using reflect::Kind;
using reflect::Member;
using reflect::Overload;
using reflect::ParameterName;
using reflect::Scope;
using reflect::Shape;
using reflect::Type;

constexpr std::string_view kHeader = R"(---@meta
-- Every class that scripts can reach, every message of the game protocol, and what the host calls
-- in the scripts. Written by `./dev reference` from the class descriptions, the schema and the list
-- of host calls; do not edit. Add this folder to the language server's `workspace.library`.

---A class table, standing for its type.
---@class Class

---A host byte array. It has `#`, and `tostring` gives its content.
---@class Bytes
---@field [integer] integer

---What `require "protobuf"` gives; see docs/protocol.md.
---@class protobuf
---@field encode fun(message: string, fields: table): string
local protobuf = {}

---The message that `message` names, as the table of its fields.
---@generic T: Message
---@param message `T`
---@param bytes Bytes|string
---@return T
function protobuf.decode(message, bytes) end
)";

// Every message of the game protocol is a table to the scripts, so each is written from the schema
// that the program carries, whether or not a host operation takes it.
constexpr std::string_view kMessageBase = "Message";

constexpr std::string_view kHostCallsHeader = R"(
-- What the host calls by name, whenever the scripts have defined it, and what it defines and sets
-- for them. docs/scripting.md tells when.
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
    const std::string host_calls = HostCallsText();
    // Writing one class may mention others, which scripts reach without knowing their names.
    while (!unwritten_.empty()) {
      const Type& type = **unwritten_.begin();
      unwritten_.erase(unwritten_.begin());
      sections_[type.name] = type.kind == Kind::Integer ? Enumeration(type) : Class(type);
    }
    for (const FileDescriptor* file : SchemaFiles()) Schema(*file);
    for (const std::string_view table : HostTables()) {
      if (sections_.contains(table) || Namespaces().contains(table)) {
        throw Error(fmt::format("the scripts' {} has the name of a class that they reach", table));
      }
    }

    std::string text(kHeader);
    for (const std::string_view name : Namespaces()) text += fmt::format("\n{} = {{}}\n", name);
    for (const auto& [name, section] : sections_) text += "\n" + section;
    return text + host_calls;
  }

  // The parameters that the descriptions leave without a name, one line each.
  const std::set<std::string>& Unnamed() const { return unnamed_; }

  // What the text lacks of the schema, one line each: a message, an enumeration, a field or a
  // value. It reads the text itself, so that whatever the writer skips is found.
  static std::set<std::string> Missing(std::string_view text) {
    std::set<std::string> missing;
    const auto section = [&](const std::string& head) {
      const std::size_t start = text.find("\n" + head + "\n");
      if (start == std::string_view::npos) return std::string_view();
      const std::size_t end = text.find("\n\n", start + 1);
      return text.substr(start, end == std::string_view::npos ? end : end + 1 - start);
    };
    const auto need = [&](std::string_view in, const std::string& line, std::string place) {
      if (in.find("\n" + line) == std::string_view::npos) missing.insert(std::move(place));
    };
    for (const FileDescriptor* file : SchemaFiles()) {
      for (int index = 0; index < file->enum_type_count(); ++index) {
        const EnumDescriptor& enumeration = *file->enum_type(index);
        const std::string_view alias = section("---@alias " + enumeration.name());
        if (alias.empty()) missing.insert(enumeration.name());
        for (int value = 0; !alias.empty() && value < enumeration.value_count(); ++value) {
          const google::protobuf::EnumValueDescriptor& named = *enumeration.value(value);
          need(alias, fmt::format("---| {} # {}\n", named.number(), named.name()),
               fmt::format("{}.{}", enumeration.name(), named.name()));
        }
      }
      for (int index = 0; index < file->message_type_count(); ++index) {
        const google::protobuf::Descriptor& message = *file->message_type(index);
        const std::string_view type =
            section(fmt::format("---@class {}: {}", message.name(), kMessageBase));
        if (type.empty()) missing.insert(message.name());
        for (int field = 0; !type.empty() && field < message.field_count(); ++field) {
          const std::string& name = message.field(field)->name();
          need(type, fmt::format("---@field {} ", name),
               fmt::format("{}.{}", message.name(), name));
        }
      }
    }
    return missing;
  }

  // The schema's files, each after those that it imports.
  static std::vector<const FileDescriptor*> SchemaFiles() {
    const FileDescriptor& file = *Protobuf::Prototype("ClientReq").GetDescriptor()->file();
    std::vector<const FileDescriptor*> files;
    files.reserve(file.dependency_count() + 1);
    for (int index = 0; index < file.dependency_count(); ++index) {
      files.push_back(file.dependency(index));
    }
    files.push_back(&file);
    return files;
  }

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

  // What a field's line says after its type.
  static std::string Remark(std::string_view access, std::string_view note) {
    if (access.empty() && note.empty()) return "";
    if (access.empty() || note.empty()) return fmt::format(" # {}{}", access, note);
    return fmt::format(" # {}. {}", access, note);
  }

  std::string Fields(const Type& type, Scope scope) {
    std::string text;
    for (const Member& member : type.members) {
      if (member.scope != scope || !member.for_scripts) continue;
      const std::string owner = fmt::format("{}.{}", type.name, member.name);
      for (const Overload& overload : member.overloads) {
        // A method's note goes on its first overload alone.
        const bool first = &overload == &member.overloads.front();
        text +=
            fmt::format("---@field {} {}{}\n", member.name, Signature(overload, type, scope, owner),
                        Remark("", first ? member.note : ""));
      }
      if (member.IsMethod()) continue;
      text += fmt::format("---@field {} {}{}\n", member.name,
                          Spell(member.GetShape(), Use::Result, {member.names, owner}),
                          Remark(!member.setter  ? "read-only"
                                 : member.getter ? ""
                                                 : "write-only",
                                 member.note));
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

  // The scripts' own tables that hold the functions that the host calls.
  static std::set<std::string_view> HostTables() {
    std::set<std::string_view> tables;
    for (const HostCall& call : HostCalls()) {
      for (std::size_t dot = 0; (dot = call.path.find('.', dot + 1)) != std::string_view::npos;) {
        tables.insert(call.path.substr(0, dot));
      }
    }
    return tables;
  }

  // A function of the scripts is spelt as what they are handed, and its result as what the host
  // takes; the host's own the other way round.
  std::string HostCallsText() {
    std::string text(kHostCallsHeader);
    for (const std::string_view table : HostTables()) text += fmt::format("{} = {{}}\n", table);
    for (const HostCall& call : HostCalls()) {
      const bool theirs = call.side == HostCall::Side::Scripts;
      text += fmt::format("\n---{}\n", call.when);
      const Type& type = *call.shape.type;
      if (type.kind != Kind::Function) {
        text += fmt::format("---@type {}\n{} = nil\n", Spell(call.shape, Use::Result), call.path);
        continue;
      }
      std::vector<std::string_view> names;
      if (!call.names.empty()) names = Split(call.names, ", ");
      const std::span parameters = std::span(type.parts).subspan(1);
      if (names.size() != parameters.size()) {
        throw Error(fmt::format("{} takes {} parameters, and names {}", call.path,
                                parameters.size(), names.size()));
      }
      for (std::size_t index = 0; index < names.size(); ++index) {
        text += fmt::format("---@param {} {}\n", names[index],
                            Spell(parameters[index], theirs ? Use::Result : Use::Argument));
      }
      if (type.parts[0].type->kind != Kind::Nil) {
        text += fmt::format("---@return {}\n",
                            Spell(type.parts[0], theirs ? Use::Argument : Use::Result));
      }
      text += fmt::format("function {}({}) end\n", call.path, fmt::join(names, ", "));
    }
    return text;
  }

  void Schema(const FileDescriptor& file) {
    for (int index = 0; index < file.enum_type_count(); ++index) {
      const EnumDescriptor& enumeration = *file.enum_type(index);
      std::string text = fmt::format("---@alias {}\n", enumeration.name());
      for (int value = 0; value < enumeration.value_count(); ++value) {
        text += fmt::format("---| {} # {}\n", enumeration.value(value)->number(),
                            enumeration.value(value)->name());
      }
      Section(enumeration.name(), std::move(text));
    }
    for (int index = 0; index < file.message_type_count(); ++index) {
      MessageClass(*file.message_type(index));
    }
  }

  // A message that a host operation takes is described already, as a name and nothing more.
  void Section(const std::string& name, std::string text) {
    const auto [place, added] = sections_.emplace(name, "");
    const Type* described = reflect::Registry::Instance().Find(name);
    const bool is_message = described && described->base && described->base->name == kMessageBase;
    if (!added && !is_message) {
      throw Error(fmt::format("the schema's {} has the name of a class that scripts reach", name));
    }
    place->second = std::move(text);
  }

  static std::string Spell(const FieldDescriptor& field) {
    if (field.message_type()) return field.message_type()->name();
    if (field.enum_type()) return field.enum_type()->name();
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
      case FieldDescriptor::CPPTYPE_INT64:
      case FieldDescriptor::CPPTYPE_UINT32:
      case FieldDescriptor::CPPTYPE_UINT64: return "integer";
      case FieldDescriptor::CPPTYPE_DOUBLE:
      case FieldDescriptor::CPPTYPE_FLOAT: return "number";
      case FieldDescriptor::CPPTYPE_BOOL: return "boolean";
      case FieldDescriptor::CPPTYPE_STRING: return "string";
      default: throw Error(fmt::format("no spelling for the field {}", field.full_name()));
    }
  }

  // As protobuf.decode gives it: a message that was not sent is nil, and so is each member of a
  // choice but the current one; a list or a map never is.
  void MessageClass(const google::protobuf::Descriptor& message) {
    std::string text = fmt::format("---@class {}: {}\n", message.name(), kMessageBase);
    std::string choices;
    for (int index = 0; index < message.field_count(); ++index) {
      const FieldDescriptor& field = *message.field(index);
      const auto* choice = field.real_containing_oneof();
      if (choice && choice->field(0) == &field) {
        const std::string cases = fmt::format("{}.{}", message.name(), choice->name());
        text += fmt::format("---@field {} {}?\n", choice->name(), cases);
        choices += fmt::format("\n---@alias {}\n", cases);
        for (int member = 0; member < choice->field_count(); ++member) {
          choices += fmt::format("---| \"{}\"\n", choice->field(member)->name());
        }
      }
      std::string type = Spell(field);
      if (field.is_map()) {
        type = fmt::format("table<{}, {}>", Spell(*field.message_type()->map_key()),
                           Spell(*field.message_type()->map_value()));
      } else if (field.is_repeated()) {
        type += "[]";
      } else if (field.message_type() || choice) {
        type += "?";
      }
      text += fmt::format("---@field {} {}\n", field.name(), type);
    }
    Section(message.name(), text + choices);
  }

  std::map<std::string_view, const Type*> registered_;
  std::map<std::string_view, std::string> sections_;
  std::set<const Type*> unwritten_;
  std::set<std::string> unnamed_;
};

}  // namespace
}  // namespace rivelane

// With --check, it fails and says so when a description leaves a parameter without a name, when
// the reference lacks a part of the schema, or when the list of host calls differs from the calls
// that the sources make.
int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string_view(argv[1]) == "--check";
  try {
    rivelane::DescribeEverything();
    rivelane::Reference reference;
    const std::string text = reference.Write(rivelane::AllBindings());
    fmt::print("{}", text);
    if (!check) return EXIT_SUCCESS;
    bool sound = true;
    for (const std::string& place : reference.Unnamed()) {
      fmt::print(stderr, "script_reference: no name for {}\n", place);
      sound = false;
    }
    for (const std::string& part : rivelane::Reference::Missing(text)) {
      fmt::print(stderr, "script_reference: the schema's {} is missing\n", part);
      sound = false;
    }
    for (const std::string& line : rivelane::UnlistedHostCalls(RIVELANE_SOURCES)) {
      fmt::print(stderr, "script_reference: {}\n", line);
      sound = false;
    }
    if (!sound) return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "script_reference: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
