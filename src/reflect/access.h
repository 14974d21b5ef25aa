// Using described members, and the elements of lists, maps and tables, on plain Values.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/value.h"

namespace rivelane::reflect {

// All the overloads that one name has in a class and its bases, nearest class first.
class Method {
 public:
  Method(const Type& type, std::string_view name, Scope scope);
  static Method ConstructorsOf(const Type& type);

  explicit operator bool() const { return !overloads_.empty(); }

  // As a script would write it: "Engine.GameObject:SetActive".
  const std::string& Title() const { return title_; }

  // Calls the overload that suits the arguments best, converting them in place. An instance
  // method takes its object as the first.
  Value Call(std::span<Value> arguments) const;

 private:
  Method(std::string title, Scope scope) : title_(std::move(title)), scope_(scope) {}

  const Overload& Choose(std::span<const Value> arguments) const;
  Value Run(const Overload& overload, std::span<Value> arguments) const;

  std::string title_;
  Scope scope_;
  std::vector<const Overload*> overloads_;
};

// `object` is ignored for a static property.
Value Get(const Member& property, const Value& object);
void Set(const Member& property, const Value& object, const Value& value);

// These take a boxed list or map. All but the last also take a script's table, which they read
// without its metatable.
std::size_t Length(const Value& container);
std::vector<Value> Keys(const Value& container);
std::vector<Table::Entry> Entries(const Value& container);
Value GetElement(const Value& container, const Value& key);
void SetElement(const Value& container, const Value& key, const Value& value);

// What a script's tostring gives: the class's own ToString if it has one.
std::string ToText(const Value& value);

}  // namespace rivelane::reflect
