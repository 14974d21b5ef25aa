/*
 * Builds the descriptions of classes and finds them again by name or by C++ type. MemberList adds
 * constructors, methods and properties to a Type and remembers the last one, to which NameLast and
 * NoteLast then attach parameter names or a note, so these calls have to follow the member they
 * are about. A description that contradicts itself, such as one with too few names, ends in an
 * ArgumentError.
 */
#include "reflect/registry.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"

namespace rivelane::reflect {
namespace detail {

// Takes ownership of `invoker`. The null shape of Rest is erased and survives only as the variadic
// flag, so a function of (integer, Rest) has one parameter here.
Overload MakeOverload(const Invoker* invoker, Shape result,
                      std::initializer_list<Shape> parameters) {
  Overload overload{.parameters = parameters, .result = result};
  overload.invoker.reset(invoker);
  overload.variadic =
      std::erase_if(overload.parameters, [](Shape shape) { return !shape.type; }) > 0;
  return overload;
}

// Covers an instance method's object too, as that is its first parameter.
void Apply(Overload& overload, NotNil) {
  for (Shape& parameter : overload.parameters) {
    const Kind kind = parameter.type->kind;
    if (kind == Kind::Object || kind == Kind::Box) parameter.nullable = false;
  }
}

void Apply(Overload& overload, TakesDestroyed) {
  for (Shape& parameter : overload.parameters) {
    if (parameter.type->kind == Kind::Object) parameter.destroyed = true;
  }
}

namespace {

// Reads "url, onDone(answer)" from the front of `text`, up to a ')' or its end.
std::vector<ParameterName> ReadNames(std::string_view& text, const std::string& owner) {
  // Works on the caller's view: what is read is removed, while a closing ')' stays for the caller
  // to judge. The example above gives two names, the second with one name of its own that a nested
  // call reads between the brackets.
  std::vector<ParameterName> names;
  const auto skip_spaces = [&text] {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  };
  const auto bad = [&owner](std::string_view why) {
    return ArgumentError(fmt::format("the parameter names of {} {}", owner, why));
  };
  skip_spaces();
  if (text.empty() || text.front() == ')') return names;
  while (true) {
    skip_spaces();
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
      ++length;
    }
    // Also catches a comma with nothing after it, as in "url, ".
    if (length == 0) throw bad("lack a name");
    ParameterName& name =
        names.emplace_back(ParameterName{.name = std::string(text.substr(0, length))});
    text.remove_prefix(length);
    skip_spaces();
    if (!text.empty() && text.front() == '(') {
      text.remove_prefix(1);
      name.parameters = ReadNames(text, owner);
      if (text.empty() || text.front() != ')') throw bad("leave a bracket open");
      text.remove_prefix(1);
      // CheckNames takes an empty list to mean that no names were given, so "f()" would pass for a
      // plain "f".
      if (name.parameters.empty()) throw bad("give a function no parameters to name");
      skip_spaces();
    }
    if (text.empty() || text.front() == ')') return names;
    if (text.front() != ',')
      throw bad(fmt::format("have '{}' where a comma belongs", text.front()));
    text.remove_prefix(1);
  }
}

// Whether `names` fit `parameters`: as many, and the functions' own as many as theirs.
void CheckNames(std::span<const ParameterName> names, std::span<const Shape> parameters,
                const std::string& owner) {
  // Comes first so that the loop can use a name's index for `parameters` as well.
  if (names.size() != parameters.size()) {
    throw ArgumentError(
        fmt::format("{} takes {} parameters, not {}", owner, parameters.size(), names.size()));
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (names[index].parameters.empty()) continue;
    const Type& type = *parameters[index].type;
    const std::string place = fmt::format("{}, parameter {}", owner, names[index].name);
    if (type.kind != Kind::Function || type.parts.empty()) {
      throw ArgumentError(fmt::format("{} is not a function whose parameters can be named", place));
    }
    // parts[0] is not one of the parameters, so a function type with three parts needs two names.
    CheckNames(names[index].parameters, std::span(type.parts).subspan(1), place);
  }
}

}  // namespace

void MemberList::NameLast(std::string_view names) {
  std::string_view text = names;
  std::vector<ParameterName> read = ReadNames(text, last_name_);
  // ReadNames stops at a ')' as well as at the end, and at this level there is no open bracket for
  // it to close.
  if (!text.empty())
    throw ArgumentError(
        fmt::format("the parameter names of {} close a bracket that is not open", last_name_));

  if (last_overload_) {
    // Skips an instance method's object, which gets no name.
    CheckNames(read, std::span(last_overload_->parameters).subspan(last_skipped_), last_name_);
    last_overload_->names = std::move(read);
  } else if (last_property_) {
    Member& member = *last_property_;
    const Type& held = *member.GetShape().type;
    if (held.kind != Kind::Function || held.parts.empty()) {
      throw ArgumentError(
          fmt::format("{} holds no function whose parameters can be named", last_name_));
    }
    CheckNames(read, std::span(held.parts).subspan(1), last_name_);
    member.names = std::move(read);
  } else {
    throw ArgumentError(fmt::format("{} names parameters before any member", type_.name));
  }
}

void MemberList::NoteLast(std::string_view note) {
  if (!last_member_)
    throw ArgumentError(fmt::format("{} has a note before any member", type_.name));
  last_member_->note = note;
}

// Adding to a vector may move its elements, so the Add methods set all the last_ pointers after
// they have added, and leave none on an old place.
void MemberList::AddConstructor(Overload overload) {
  type_.constructors.push_back(std::move(overload));
  last_overload_ = &type_.constructors.back();
  last_skipped_ = 0;
  last_property_ = nullptr;
  // A constructor is no Member, so NoteLast throws if it comes right after one.
  last_member_ = nullptr;
  last_name_ = type_.name;
}

void MemberList::AddMethod(std::string_view name, Scope scope, Use use, Overload overload) {
  // Overloads of one name share a Member only within a scope, so a static and an instance method
  // of the same name stay apart.
  auto member = std::ranges::find_if(type_.members, [&](const Member& candidate) {
    return candidate.scope == scope && candidate.name == name;
  });
  if (member == type_.members.end()) {
    member = type_.members.insert(
        member, {.name = std::string(name), .scope = scope, .for_scripts = use != Use::Templates});
  }
  member->overloads.push_back(std::move(overload));
  last_overload_ = &member->overloads.back();
  last_skipped_ = scope == Scope::Instance ? 1 : 0;
  last_property_ = nullptr;
  last_member_ = &*member;
  last_name_ = fmt::format("{}.{}", type_.name, name);
}

void MemberList::AddProperty(std::string_view name, Scope scope, Use use,
                             std::optional<Overload> getter, std::optional<Overload> setter) {
  const bool stored = use != Use::Scripts;
  // Building a record from a table writes its stored fields through their setters.
  if (stored && !setter) {
    throw ArgumentError(fmt::format("the field {}.{} has no setter", type_.name, name));
  }
  type_.members.push_back({.name = std::string(name),
                           .scope = scope,
                           .for_scripts = use != Use::Templates,
                           .stored = stored,
                           .getter = std::move(getter),
                           .setter = std::move(setter)});
  last_overload_ = nullptr;
  last_property_ = last_member_ = &type_.members.back();
  last_name_ = fmt::format("{}.{}", type_.name, name);
}

}  // namespace detail

Registry& Registry::Instance() { return Immortal<Registry>(); }

const Type* Registry::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

const Type* Registry::Find(const std::type_info& info) const {
  const auto found = by_info_.find(info);
  return found == by_info_.end() ? nullptr : found->second;
}

Type& Registry::Add(Type& type, const std::type_info& info, std::string_view name) {
  // Both keys are checked before anything changes, so a refused class leaves the registry as it
  // was. Only pointers to `type` are kept, so it has to live as long as the registry is used.
  if (Find(name) || Find(info)) throw ArgumentError(fmt::format("{} is described twice", name));
  type.name = name;
  types_.push_back(&type);
  by_name_.emplace(name, &type);
  by_info_.emplace(info, &type);
  return type;
}

}  // namespace rivelane::reflect
