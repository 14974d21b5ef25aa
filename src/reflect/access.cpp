/*
 * Carries out calls, property access and element access on plain Values. A Method gathers the
 * overloads of one name; Call tries the nearest one as it stands, otherwise Choose ranks them by
 * Score and Run converts the arguments for the winner. Properties and elements go through Convert
 * as well, each with a Place that lets an error say which value was at fault. Script tables skip
 * all this and are read directly.
 */
#include "reflect/access.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane::reflect {
namespace {

// Higher is better; nothing if the overload cannot take the arguments. As in the scripts' own
// functions, a missing argument is nil and a surplus nil is harmless, but an exact count wins.
std::optional<int> Score(const Overload& overload, std::span<const Value> arguments) {
  // Given the integers (1, 2), f(integer, integer) scores 3 + 3 = 6 and f(integer, number) 3 + 2 =
  // 5, while f(integer) is out because the surplus 2 is not nil.
  const std::size_t wanted = overload.parameters.size();
  int score = 0;
  for (std::size_t i = 0; i < std::max(wanted, arguments.size()); ++i) {
    if (i >= arguments.size()) {
      if (!overload.parameters[i].nullable) return std::nullopt;
      --score;
    } else if (i >= wanted) {
      // What a Rest parameter collects is left unscored, so (1, 2, 3) scores 3 for f(integer,
      // Rest).
      if (overload.variadic) break;
      if (!arguments[i].IsNil()) return std::nullopt;
      --score;
    } else {
      const Fit fit = FitOf(arguments[i], overload.parameters[i]);
      if (fit == Fit::None) return std::nullopt;
      score += static_cast<int>(fit);
    }
  }
  return score;
}

template <class Item, class Naming>
std::string Listed(std::span<const Item> items, Naming name) {
  std::vector<std::string> names;
  std::ranges::transform(items, std::back_inserter(names), name);
  return fmt::format("({})", fmt::join(names, ", "));
}

// Throws for a value without a class as well as for one whose class is no collection, so callers
// may use `collection` unchecked.
const Type& ContainerType(const Value& container) {
  const Type* type = container.GetType();
  if (type && type->collection) return *type;
  throw InvalidCastError(fmt::format("{} has no elements", Phrase(container)));
}

Shape KeyShape(const Type& type) { return type.IsMap() ? type.parts[0] : ShapeOf<std::int64_t>(); }

constexpr Place kTheObject{"the object"};

}  // namespace

void detail::ThrowBadIndex(std::int64_t index, std::size_t size) {
  throw OutOfRangeError(fmt::format("index {} is outside a list of {}", index, size));
}

// Walks from the class to its bases, so overloads_[0] belongs to the nearest class that has the
// name. The pointers lead into the vectors of each Type and hold only while those do not grow. A
// name found nowhere leaves the Method empty, which its bool operator reports.
Method::Method(const Type& type, std::string_view name, Scope scope)
    : Method(fmt::format("{}{}{}", type.name, scope == Scope::Static ? '.' : ':', name), scope) {
  for (const Type* step = &type; step; step = step->base) {
    for (const Member& member : step->members) {
      if (member.scope != scope || member.name != name) continue;
      for (const Overload& overload : member.overloads) overloads_.push_back(&overload);
    }
  }
}

Method Method::ConstructorsOf(const Type& type) {
  Method method(type.name, Scope::Static);
  for (const Overload& overload : type.constructors) method.overloads_.push_back(&overload);
  return method;
}

Value Method::Call(std::span<Value> arguments) const {
  // Nearly every call gives the nearest overload exactly what it takes, and none can score higher.
  if (!overloads_.empty() && overloads_[0]->parameters.size() == arguments.size() &&
      std::ranges::equal(arguments, overloads_[0]->parameters, [](const Value& value, Shape shape) {
        // The kinds must match too: a parameter of kind Any is ready for an integer but scores
        // only Converted, and a later overload that takes an integer has to win.
        return value.GetKind() == shape.type->kind && IsReady(value, shape);
      })) {
    return overloads_[0]->invoker->Invoke(arguments);
  }

  const Overload& overload = Choose(arguments);
  // A surplus stays in the span, where Rest picks it up.
  if (arguments.size() >= overload.parameters.size()) return Run(overload, arguments);
  std::vector<Value> padded(arguments.begin(), arguments.end());
  // The added Values are nil, which Score has already accepted for these parameters.
  padded.resize(overload.parameters.size());
  return Run(overload, padded);
}

// Returns an overload that fits or, if none does, possibly one whose conversion is bound to fail
// with a precise message. Otherwise it throws here.
const Overload& Method::Choose(std::span<const Value> arguments) const {
  if (overloads_.empty()) throw InvalidCastError("it cannot be called");

  const Overload* best = nullptr;
  std::optional<int> best_score;
  for (const Overload* overload : overloads_) {
    // An empty score compares less than any number, so a misfit cannot win but a score of -1 can.
    // Only a higher score replaces the best, so a tie goes to the nearer class.
    if (const auto score = Score(*overload, arguments); score > best_score) {
      best = overload;
      best_score = score;
    }
  }
  if (best) return *best;

  // With only one overload to blame, its conversion says best what is wrong.
  const std::size_t self = scope_ == Scope::Instance ? 1 : 0;
  const auto same_count = [&](const Overload* overload) {
    return overload->parameters.size() == arguments.size();
  };
  // The last overload comes from the farthest base that has the name. Calling obj.Move(1) for
  // obj:Move(1) puts 1 in the object's place and ends here, instead of in a puzzling complaint
  // about the other arguments.
  if (self &&
      (arguments.empty() || FitOf(arguments[0], overloads_.back()->parameters[0]) == Fit::None)) {
    throw InvalidCastError(fmt::format("called on {}; methods are called with ':'",
                                       Phrase(arguments.empty() ? Value() : arguments[0])));
  }
  if (std::ranges::count_if(overloads_, same_count) == 1) {
    return **std::ranges::find_if(overloads_, same_count);
  }
  std::vector<std::string> taken;
  taken.reserve(overloads_.size());
  for (const Overload* overload : overloads_) {
    taken.push_back(Listed(std::span(overload->parameters).subspan(self),
                           [](Shape shape) { return Phrase(*shape.type); }));
  }
  throw InvalidCastError(
      fmt::format("got {}, expected {}",
                  Listed(arguments.subspan(self), [](const Value& value) { return Phrase(value); }),
                  fmt::join(taken, " or ")));
}

// Converts in place, so the span needs a Value for each parameter, which Call sees to. The
// numbering follows the script: an instance method's object is 0 and the Value after it argument
// 1, while a static method starts at argument 1.
Value Method::Run(const Overload& overload, std::span<Value> arguments) const {
  std::int64_t number = scope_ == Scope::Instance ? 0 : 1;
  for (std::size_t i = 0; i < overload.parameters.size(); ++i, ++number) {
    const Shape shape = overload.parameters[i];
    if (IsReady(arguments[i], shape)) continue;
    arguments[i] = Convert(arguments[i], shape, number ? Place{"argument", number} : kTheObject);
  }
  return overload.invoker->Invoke(arguments);
}

Value Get(const Member& property, const Value& object) {
  if (!property.getter) throw InvalidCastError("it cannot be read");
  const Overload& getter = *property.getter;
  if (property.scope == Scope::Static) return getter.invoker->Invoke({});
  if (IsReady(object, getter.parameters[0])) return getter.invoker->Invoke({&object, 1});
  const Value converted = Convert(object, getter.parameters[0], kTheObject);
  return getter.invoker->Invoke({&converted, 1});
}

void Set(const Member& property, const Value& object, const Value& value) {
  if (!property.setter) throw InvalidCastError("it is read-only");
  const Overload& setter = *property.setter;
  const bool has_object = property.scope == Scope::Instance;
  // A setter takes the object and the value, or for a static property the value alone, so
  // parameters.back() is the value's shape in both cases. The nil that fills the object's place is
  // cut off again before the call.
  const Value arguments[] = {
      has_object ? Convert(object, setter.parameters[0], kTheObject) : Value(),
      Convert(value, setter.parameters.back(), {"the value"})};
  setter.invoker->Invoke(std::span(arguments).subspan(has_object ? 0 : 1));
}

std::size_t Length(const Value& container) {
  if (container.GetKind() == Kind::Table) return container.Raw<Shared<Table>>()->Length();
  const Type& type = ContainerType(container);
  return type.collection->Size(container.Unbox(type));
}

std::vector<Value> Keys(const Value& container) {
  if (container.GetKind() == Kind::Table) return container.Raw<Shared<Table>>()->Keys();
  const Type& type = ContainerType(container);
  return type.collection->Keys(container.Unbox(type));
}

std::vector<Table::Entry> Entries(const Value& container) {
  if (container.GetKind() == Kind::Table) return container.Raw<Shared<Table>>()->Entries();
  const Type& type = ContainerType(container);
  const void* box = container.Unbox(type);
  std::vector<Table::Entry> entries;
  // These keys come from the collection itself, so they need no conversion on the way back.
  for (const Value& key : type.collection->Keys(box)) {
    entries.emplace_back(key, type.collection->Get(box, key));
  }
  return entries;
}

Value GetElement(const Value& container, const Value& key) {
  if (container.GetKind() == Kind::Table) return container.Raw<Shared<Table>>()->RawGet(key);
  const Type& type = ContainerType(container);
  return type.collection->Get(container.Unbox(type), Convert(key, KeyShape(type), {"the key"}));
}

void SetElement(const Value& container, const Value& key, const Value& value) {
  const Type& type = ContainerType(container);
  // parts.back() is a list's element or a map's value. For a map nil is let through to its own Set
  // even if the value's shape forbids it; a list keeps to its element's shape.
  const Shape element{type.parts.back().type, type.parts.back().nullable || type.IsMap()};
  type.collection->Set(container.Unbox(type), Convert(key, KeyShape(type), {"the key"}),
                       Convert(value, element, {"the value"}));
}

std::string ToText(const Value& value) {
  switch (value.GetKind()) {
    case Kind::Boolean: return fmt::to_string(value.Raw<bool>());
    case Kind::Integer: return fmt::to_string(value.Raw<std::int64_t>());
    case Kind::Number: return fmt::to_string(value.Raw<double>());
    case Kind::String: return value.Raw<std::string>();
    case Kind::Class: return value.Raw<const Type*>()->name;
    default: break;
  }
  if (value.Is<Bytes>()) return value.As<std::string>();
  // A destroyed object is not ready, so its ToString is not called and Phrase describes it
  // instead.
  if (const Type* type = value.GetType(); type && IsReady(value, {type})) {
    // Call may convert its arguments in place, so it gets a copy it can write to.
    Value self = value;
    const Method to_string(*type, "ToString", Scope::Instance);
    return to_string ? to_string.Call({&self, 1}).As<std::string>() : type->name;
  }
  return Phrase(value);
}

}  // namespace rivelane::reflect
