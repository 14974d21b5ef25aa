/*
 * Answers lookups on a Type from its own lists, going up the base chain for members, and matches
 * C++ run-time type information to names and described classes.
 */
#include "reflect/type.h"

#include <algorithm>

#include "base/type_name.h"
#include "reflect/registry.h"

namespace rivelane::reflect {

Type::Type(Kind kind, const std::type_info& info) : Type(kind, TypeName(info)) {}

Type* KnownAsDescribed(Type* type, const std::type_info& pointer) {
  KnowAs(pointer, type->name);
  return type;
}

// A class's own member hides a base's of the same name and scope; a static one never hides an
// instance one.
const Member* Type::FindMember(std::string_view member_name, Scope scope) const {
  for (const Member& member : members) {
    if (member.scope == scope && member.name == member_name) return &member;
  }
  return base ? base->FindMember(member_name, scope) : nullptr;
}

std::vector<const Member*> Type::StoredFields() const {
  std::vector<const Member*> fields;
  if (base) fields = base->StoredFields();
  for (const Member& member : members) {
    // The pointers outlast later additions to `members`, since a std::list does not move its
    // elements.
    if (member.stored) fields.push_back(&member);
  }
  return fields;
}

std::string Type::NameOf(std::int64_t value) const {
  // Of enumerators that share a value, the first described gives the name; an unnamed 7 gives "7".
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found == enumerators.end() ? std::to_string(value) : found->name;
}

std::optional<std::int64_t> Type::ValueOf(std::string_view enumerator) const {
  const auto found = std::ranges::find(enumerators, enumerator, &Enumerator::name);
  if (found == enumerators.end()) return std::nullopt;
  return found->value;
}

const Type& DynamicType(const std::type_info& actual, const Type& declared) {
  const Type* described = Registry::Instance().Find(actual);
  // Only the exact class is looked up, so an object of an undescribed subclass counts as
  // `declared`, even if a class between the two is described.
  return described && described->IsA(declared) ? *described : declared;
}

}  // namespace rivelane::reflect
