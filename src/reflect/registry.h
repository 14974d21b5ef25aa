// Where classes are described, once each, one line a member:
//
//   registry.Class<TextRoller, Behaviour>("TextRoller")
//       .Field("speed", &TextRoller::speed)
//       .Method("SetText", &TextRoller::SetText);
//
// Describing a class lets templates name it. Scripts find it under its name only if it is also on
// one of the binding lists. Include this from describe.cpp files, never from a header.
#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "reflect/invoker.h"
#include "reflect/value.h"

namespace rivelane::reflect {

// Options that may follow a method's or function's callable, or a static field.
//
// Nil has no meaning for it: each object or box that it takes must be given, and a field refuses
// nil where it is assigned.
struct NotNil {};
// Its work is to ask about or to destroy the objects it takes, so it takes destroyed ones too. Any
// other member refuses a destroyed object, even where it takes nil.
struct TakesDestroyed {};

namespace detail {

void Apply(Overload& overload, NotNil);
void Apply(Overload& overload, TakesDestroyed);

template <class Self, class Callable, class... Option>
Overload BindWith(Callable callable, Option... option) {
  Overload overload = Bind<Self>(std::move(callable));
  (Apply(overload, option), ...);
  return overload;
}

// The part of a class's description that needs no template.
class MemberList {
 protected:
  enum class Use { Scripts, Templates, Both };

  explicit MemberList(Type& type) : type_(type) {}

  void AddMethod(std::string_view name, Scope scope, Use use, Overload overload);
  void AddProperty(std::string_view name, Scope scope, Use use, std::optional<Overload> getter,
                   std::optional<Overload> setter);
  void AddConstructor(Overload overload);
  void NameLast(std::string_view names);
  void NoteLast(std::string_view note);

  Type& type_;

 private:
  // What NameLast names: an overload of a method or a constructor, or a property.
  Overload* last_overload_ = nullptr;
  std::size_t last_skipped_ = 0;  // The object, which an instance method's parameters start with.
  Member* last_property_ = nullptr;
  Member* last_member_ = nullptr;  // What NoteLast notes: a method or a property.
  std::string last_name_;
};

}  // namespace detail

// Wherever a method, getter or setter is asked for, a function or lambda whose first parameter is
// the object serves too. Repeating a method's name adds an overload; of two that suit a call
// equally well, the earlier is taken.
template <class T>
class Description : detail::MemberList {
 public:
  explicit Description(Type& type) : MemberList(type) {}

  // Fields: templates set them, in the order of the file; clones copy them, in this order; scripts
  // read and write them.
  template <class... Access>
  Description& Field(std::string_view name, Access... access) {
    return Data(name, Use::Both, access...);
  }
  // The same, hidden from scripts.
  template <class... Access>
  Description& TemplateField(std::string_view name, Access... access) {
    return Data(name, Use::Templates, access...);
  }
  // For scripts alone. A data member, a getter and a setter, or just a getter.
  template <class... Access>
  Description& Property(std::string_view name, Access... access) {
    return Data(name, Use::Scripts, access...);
  }
  template <class Field, class Class>
  Description& ReadOnly(std::string_view name, Field Class::*field) {
    AddProperty(name, Scope::Instance, Use::Scripts, Reader(field), {});
    return *this;
  }
  template <class Setter>
  Description& WriteOnly(std::string_view name, Setter setter) {
    AddProperty(name, Scope::Instance, Use::Scripts, {}, detail::Bind<T>(setter));
    return *this;
  }

  template <class Callable, class... Option>
  Description& Method(std::string_view name, Callable method, Option... option) {
    AddMethod(name, Scope::Instance, Use::Scripts, detail::BindWith<T>(method, option...));
    return *this;
  }
  // One that only a template's event wiring can call.
  template <class Callable>
  Description& TemplateMethod(std::string_view name, Callable method) {
    AddMethod(name, Scope::Instance, Use::Templates, detail::Bind<T>(method));
    return *this;
  }

  // A static method. Those named op_Addition, op_Subtraction, op_Multiply, op_Division,
  // op_UnaryNegation, op_Equality, op_LessThan and op_LessThanOrEqual are the class's operators.
  template <class Callable, class... Option>
  Description& Function(std::string_view name, Callable function, Option... option) {
    AddMethod(name, Scope::Static, Use::Scripts, detail::BindWith<T>(function, option...));
    return *this;
  }
  template <class Field, class... Option>
  Description& StaticField(std::string_view name, Field* field, Option... option) {
    AddProperty(name, Scope::Static, Use::Scripts,
                detail::Bind<T>([field]() -> const Field& { return *field; }),
                detail::BindWith<T>([field](const Field& value) { *field = value; }, option...));
    return *this;
  }
  template <class Getter, class... Setter>
  Description& StaticProperty(std::string_view name, Getter getter, Setter... setter) {
    AddProperty(name, Scope::Static, Use::Scripts, detail::Bind<T>(getter),
                std::optional<Overload>(detail::Bind<T>(setter)...));
    return *this;
  }
  template <class Fixed>
  Description& Constant(std::string_view name, Fixed value) {
    return StaticProperty(name, [value]() -> const Fixed& { return value; });
  }

  // Scripts construct by calling the class table. Components come from AddComponent instead.
  template <class... Parameters>
  Description& Constructor() {
    return Constructor([](Parameters... arguments) { return MakeShared<T>(arguments...); });
  }
  template <class Factory>
  Description& Constructor(Factory factory) {
    AddConstructor(detail::Bind<T>(factory));
    return *this;
  }

  // Names the parameters of the member or constructor described just before, as the script
  // reference shows them: .Method("SetField", &Form::SetField).Names("field, value"). A parameter
  // that is a function names its own in brackets: "url, onDone(answer)". After a property that
  // holds a function, they name that function's parameters.
  Description& Names(std::string_view names) {
    NameLast(names);
    return *this;
  }

  // What the reference says of the member described just before, for what its signature cannot
  // tell and an author would not guess: .Function("Purchase", ...).Note("One callback waits.").
  Description& Note(std::string_view text) {
    NoteLast(text);
    return *this;
  }

  // A table of its fields, by name or in order, is accepted wherever a T is expected; a template
  // gives them as an object or an array. An asset that is a record can be a JSON file.
  Description& Record() {
    type_.is_record = true;
    type_.create = [] { return Value(MakeShared<T>()); };
    return *this;
  }
  // What `convert` takes is accepted wherever a T is expected.
  template <class Callable>
  Description& ConvertsFrom(Callable convert) {
    type_.conversions.push_back(detail::Bind<T>(convert));
    return *this;
  }
  // The box is accepted wherever an integer is expected, as the 64 bits of this data member.
  template <auto Bits>
  Description& CountsAsInteger() {
    type_.as_integer = [](const void* box) {
      return static_cast<std::int64_t>(static_cast<const T*>(box)->*Bits);
    };
    return *this;
  }
  // The box holds as many bytes as this member function gives, beyond what it is itself.
  template <auto Size>
  Description& HoldsBytes() {
    type_.held_bytes = [](const void* box) {
      return static_cast<std::size_t>((static_cast<const T*>(box)->*Size)());
    };
    return *this;
  }

 private:
  template <class Field, class Class>
  static Overload Reader(Field Class::*field) {
    return detail::BindAs<const Field&, T&>(field);
  }

  template <class Access, class... Setter>
  Description& Data(std::string_view name, Use use, Access access, Setter... setter) {
    if constexpr (std::is_member_object_pointer_v<Access>) {
      using Field = std::remove_cvref_t<std::invoke_result_t<Access, T&>>;
      const auto assign = [access](T& object, const Field& value) { object.*access = value; };
      AddProperty(name, Scope::Instance, use, Reader(access), detail::Bind<T>(assign));
    } else {
      AddProperty(name, Scope::Instance, use, detail::Bind<T>(access),
                  std::optional<Overload>(detail::Bind<T>(setter)...));
    }
    return *this;
  }
};

class Registry {
 public:
  // There is one for the process, as there is one Type for each class.
  static Registry& Instance();

  template <class T, class Base = void>
  Description<T> Class(std::string_view name) {
    Type& type = Add(TypeOf<T>(), typeid(T), name);
    KnownAsDescribed(&type, typeid(T*));
    if constexpr (!std::is_void_v<Base>) {
      type.base = &TypeOf<Base>();
      type.to_base = [](void* box) -> void* { return static_cast<Base*>(static_cast<T*>(box)); };
    }
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      type.spawn = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    return Description<T>(type);
  }

  // Adds members to a class that a lower floor describes.
  template <class T>
  Description<T> Extend() {
    return Description<T>(TypeOf<T>());
  }

  template <class T>
  void Enum(std::string_view name, const std::vector<std::pair<std::string_view, T>>& enumerators) {
    Type& type = Add(TypeOf<T>(), typeid(T), name);
    KnownAsDescribed(&type, typeid(T*));
    for (const auto& [enumerator, value] : enumerators) {
      type.enumerators.push_back({std::string(enumerator), static_cast<std::int64_t>(value)});
    }
  }

  // Null for a class that has not been described.
  const Type* Find(std::string_view name) const;
  const Type* Find(const std::type_info& info) const;

  // In the order of their descriptions.
  const std::vector<const Type*>& Types() const { return types_; }

 private:
  Type& Add(Type& type, const std::type_info& info, std::string_view name);

  std::vector<const Type*> types_;
  std::map<std::string, const Type*, std::less<>> by_name_;
  std::unordered_map<std::type_index, const Type*> by_info_;
};

// Picks one of several functions of the same name by its parameters:
//   .Method("Select", WithParameters<int, float>(&List::Select))
template <class... Parameters>
struct OverloadPicker {
  template <class Result>
  constexpr auto operator()(Result (*function)(Parameters...)) const {
    return function;
  }
  template <class Result, class Class>
  constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
    return method;
  }
  template <class Result, class Class>
  constexpr auto operator()(Result (Class::*method)(Parameters...) const) const {
    return method;
  }
};

template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> WithParameters;

}  // namespace rivelane::reflect
