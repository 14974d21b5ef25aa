#include "reflect/registry.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"

namespace rivelane::reflect {
namespace detail {

Overload MakeOverload(const Invoker* invoker, Shape result,
                      std::initializer_list<Shape> parameters) {
  Overload overload{.parameters = parameters, .result = result};
  overload.invoker.reset(invoker);
  overload.variadic =
      std::erase_if(overload.parameters, [](Shape shape) { return !shape.type; }) > 0;
  return overload;
}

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

void MemberList::AddMethod(std::string_view name, Scope scope, Use use, Overload overload) {
  auto member = std::ranges::find_if(type_.members, [&](const Member& candidate) {
    return candidate.scope == scope && candidate.name == name;
  });
  if (member == type_.members.end()) {
    member = type_.members.insert(
        member, {.name = std::string(name), .scope = scope, .for_scripts = use != Use::Templates});
  }
  member->overloads.push_back(std::move(overload));
}

void MemberList::AddProperty(std::string_view name, Scope scope, Use use,
                             std::optional<Overload> getter, std::optional<Overload> setter) {
  const bool stored = use != Use::Scripts;
  if (stored && !setter) {
    throw ArgumentError(fmt::format("the field {}.{} has no setter", type_.name, name));
  }
  type_.members.push_back({.name = std::string(name),
                           .scope = scope,
                           .for_scripts = use != Use::Templates,
                           .stored = stored,
                           .getter = std::move(getter),
                           .setter = std::move(setter)});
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
  if (Find(name) || Find(info)) throw ArgumentError(fmt::format("{} is described twice", name));
  type.name = name;
  types_.push_back(&type);
  by_name_.emplace(name, &type);
  by_info_.emplace(info, &type);
  return type;
}

}  // namespace rivelane::reflect
