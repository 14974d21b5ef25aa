/*
 * Builds assets from parsed JSON, with the reflected description of a class deciding what each
 * value means. LoadJsonAsset chooses between two paths: ReadRecord creates one asset and fills in
 * its fields, while TemplateReader builds a dormant tree of objects, which may start from copies
 * of other templates. Both leave the fields to FieldReader, which turns text into objects, assets
 * or enumerators and may load further files through the library. Errors gain their context on the
 * way out, as Within adds a place at each level.
 */
#include "engine/assets/json_assets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/assets/template.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "reflect/access.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Kind;
using reflect::Shape;
using reflect::Type;
using reflect::TypeOf;

// A few files that each use the next several times would otherwise ask for billions.
constexpr std::size_t kMaxInheritedComponents = 10'000;

// Runs `read`, and puts `place` before the message of whatever goes wrong in it.
template <class Read>
auto Within(std::string_view place, const Read& read) {
  // Nested calls build the message from the outside in: a bad field of a component reads as file,
  // object path, class, field and then the problem.
  try {
    return read();
  } catch (const std::exception& error) {
    throw FormatError(fmt::format("{}: {}", place, error.what()));
  }
}

// The match is exact. Json(kind) is an empty value, made only to get the name of the wanted type.
const Json& Expect(const Json& json, Json::value_t kind) {
  if (json.type() == kind) return json;
  throw FormatError(
      fmt::format("expected a JSON {}, not {}", Json(kind).type_name(), json.type_name()));
}

Value ScalarOf(const Json& json) {
  // The integer test must come before the general one, which integers also pass; otherwise 3 would
  // be read as a double.
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return nullptr;
  throw FormatError(fmt::format("expected a single value, not a JSON {}", json.type_name()));
}

// Turns JSON into the values that fields take.
class FieldReader {
 public:
  // Child paths start at `origin`.
  FieldReader(AssetLibrary& library, Ref<Transform> origin) : library_(library), origin_(origin) {}

  // An object names the fields; an array gives the first few in order.
  void ReadFields(const Json& json, const Value& target) const {
    // Fields that the JSON leaves out keep the value they had, be it the class's default or one
    // from a base template. An array may be shorter than the list of fields, so two numbers for
    // three fields set the first two. A longer one fails in Expect, as does anything that is
    // neither array nor object.
    const auto fields = target.GetType()->StoredFields();
    if (!json.is_array() || json.size() > fields.size()) Expect(json, Json::value_t::object);
    for (std::size_t position = 0; const auto& item : json.items()) {
      const auto named = std::ranges::find(fields, item.key(), &reflect::Member::name);
      if (json.is_object() && named == fields.end()) {
        throw FormatError(fmt::format("there is no field \"{}\"", item.key()));
      }
      // The position moves only for arrays, whose item keys are mere indices and match no field.
      const reflect::Member& field = json.is_object() ? **named : *fields[position++];
      Within(field.name,
             [&] { reflect::Set(field, target, Read(item.value(), field.GetShape())); });
    }
  }

  Value Read(const Json& json, Shape shape) const {
    const Type& type = *shape.type;
    if (json.is_string()) return ReadName(json.get<std::string>(), type);
    // Numbers, booleans and null pass through as they are. An array or object for a type that
    // cannot be created also goes to ScalarOf, which refuses it.
    if (!json.is_structured() || !type.create) return ScalarOf(json);

    Value value = type.create();
    if (type.is_record) {
      ReadFields(json, value);
      return value;
    }
    Expect(json, type.IsList() ? Json::value_t::array : Json::value_t::object);
    for (std::int64_t index = 0; const auto& item : json.items()) {
      // List elements are numbered from 1, hence the increment before use. The keys of a JSON
      // object are always text, so ReadName turns them into the key type of the map.
      const Value key = type.IsList() ? ++index : ReadName(item.key(), *type.parts[0].type);
      // The last part is the type of the elements, for lists and maps alike.
      Within(item.key(),
             [&] { reflect::SetElement(value, key, Read(item.value(), type.parts.back())); });
    }
    return value;
  }

 private:
  // A text is a child path, a resource path, an enumerator or itself, as the field's type has it.
  Value ReadName(const std::string& name, const Type& type) const {
    const auto found_or_throw = [&](Value found) {
      if (found.IsNil()) throw FormatError(fmt::format("there is no {} \"{}\"", type.name, name));
      return found;
    };
    // Types are compared by address here, and a path to a place gives either the object itself or
    // its component of the wanted class.
    if (type.kind == Kind::Object) {
      const Ref<Transform> place = Resolve(name);
      if (!place) return found_or_throw(nullptr);
      GameObject& object = place->GetGameObject();
      return &type == &TypeOf<GameObject>() ? Value(object)
                                            : found_or_throw(object.GetComponent(type));
    }
    // This may read another file, and so come back into this code with a reader of its own.
    if (type.IsA(TypeOf<Asset>())) return found_or_throw(library_.LoadReferenced(name, type));
    if (!type.enumerators.empty()) return found_or_throw(type.ValueOf(name));
    return name;
  }

  // A reference may begin by going up: "../Dots" is a sibling of the origin.
  Ref<Transform> Resolve(std::string_view path) const {
    // Each "../" moves up one parent, so "../../Dots" looks for "Dots" from the grandparent.
    // Climbing past the root gives null, as does a reader without an origin, and the caller
    // reports the name as not found.
    constexpr std::string_view kUp = "../";
    Transform* place = origin_.Get();
    while (place && (path == kUp.substr(0, 2) || path.starts_with(kUp))) {
      place = place->GetParent().Get();
      // A path that ends in ".." has only two characters left, fewer than kUp, and remove_prefix
      // must not go past the end.
      path.remove_prefix(std::min(kUp.size(), path.size()));
    }
    return place ? place->Find(path) : nullptr;
  }

  AssetLibrary& library_;
  Ref<Transform> origin_;
};

// Builds the whole tree first and sets the fields afterwards, since a field may refer to any part.
class TemplateReader {
 public:
  explicit TemplateReader(const AssetFile& file) : file_(file) {}

  Shared<Template> Read(const Json& json) {
    GameObject& root = NewObject(json, file_.name);
    // The template takes the tree before anything more is read, so that an error further on
    // destroys the half-built objects with it.
    Shared<Template> result = Template::Owning(root);
    ReadObject(json, root, root.name);
    // By now each object and component of the tree exists, so a path may point forwards as well as
    // back. Paths start at the component's own transform.
    for (const Pending& pending : pending_) {
      const FieldReader reader(file_.library, pending.component->GetTransform());
      Within(pending.place, [&] {
        reader.ReadFields(Expect(*pending.fields, Json::value_t::object), pending.component);
      });
    }
    return result;
  }

 private:
  struct Pending {
    Ref<Component> component;
    // Points into the JSON given to Read, which must stay alive and unchanged until the fields are
    // set.
    const Json* fields;
    std::string place;
  };

  // Makes a bare object, or a copy of the base template if the JSON names one. The copy takes the
  // given name, not that of the base.
  GameObject& NewObject(const Json& json, const std::string& name) {
    if (!json.contains("template")) return GameObject::CreateDormant(name);
    const Value base =
        FieldReader(file_.library, nullptr).Read(json["template"], reflect::ShapeOf<Template>());
    const GameObject& original = base.As<Shared<Template>>()->Root();
    // The count runs over the whole file, includes inactive objects and is checked before the copy
    // is made. With a base of 4,000 components, the first two uses bring it to 8,000 and the
    // third, at 12,000, is refused.
    inherited_components_ += original.GetComponentsInChildren<Component>(Inactive::Include).size();
    if (inherited_components_ > kMaxInheritedComponents) {
      throw FormatError(
          fmt::format("its templates bring more than {} components", kMaxInheritedComponents));
    }
    GameObject& object = CloneDormant(original);
    object.name = name;
    return object;
  }

  void ReadObject(const Json& json, GameObject& object, const std::string& path) {
    Within(path, [&] {
      for (const auto& [key, value] : json.items()) {
        if (key == "active") {
          object.SetActive(ScalarOf(value).As<bool>());
        } else if (key == "layer") {
          object.layer = ScalarOf(value).As<int>();
        } else if (key == "components") {
          ReadComponents(Expect(value, Json::value_t::object), object, path);
        } else if (key == "children") {
          // Only the kind is checked here, so that the message carries this object's path.
          Expect(value, Json::value_t::array);
        } else if (key != "name" && key != "template") {
          // The name and template are accepted but not handled here, since they were used when the
          // object was made. The root is named after its file.
          throw FormatError(fmt::format("an object has no \"{}\"", key));
        }
      }
    });
    // Kept outside Within, because a child's path already contains its parent's and the message
    // would repeat it.
    if (json.contains("children")) ReadChildren(json["children"], object.GetTransform(), path);
  }

  // A component that the object already has, from its base template, is amended. An array of
  // field sets stands for several of one class.
  void ReadComponents(const Json& json, GameObject& object, const std::string& path) {
    for (const auto& [name, value] : json.items()) {
      const Type& type = ClassNamed(name, TypeOf<Component>());
      auto existing = object.GetComponents<Component>();
      // Only the very same class counts as existing; a component of a derived class is left alone.
      std::erase_if(existing, [&](const Ref<Component>& one) { return &ClassOf(*one) != &type; });
      // With two inherited components and an array of three, the first two are amended and the
      // third is added. A shorter array leaves the remaining ones as they are.
      for (std::size_t i = 0; i < (value.is_array() ? value.size() : 1); ++i) {
        // The component is added at once but its fields wait in the list, as they may refer to
        // objects not yet made.
        pending_.push_back({i < existing.size() ? existing[i] : object.AddComponent(type),
                            value.is_array() ? &value[i] : &value,
                            fmt::format("{}: {}", path, name)});
      }
    }
  }

  // Likewise, a child that came with the base template is amended.
  void ReadChildren(const Json& json, Transform& parent, const std::string& path) {
    // Taken before any child is added, so that two new children of the same name stay two objects,
    // and the second does not amend the first.
    const auto inherited = parent.GetChildren();
    for (const Json& child : json) {
      GameObject& object = *Within(path, [&]() -> Ref<GameObject> {
        if (!child.contains("name")) throw FormatError("a child has no \"name\"");
        const auto name = ScalarOf(child["name"]).As<std::string>();
        const auto same = std::ranges::find(inherited, name, &Transform::GetName);
        if (same != inherited.end()) return (*same)->GetGameObject();
        return Scene::Place(NewObject(child, name), parent);
      });
      ReadObject(child, object, fmt::format("{}/{}", path, object.name));
    }
  }

  const AssetFile& file_;
  std::vector<Pending> pending_;
  std::size_t inherited_components_ = 0;
};

// Takes its own copy of the JSON, because "type" has to be removed: ReadFields would refuse it as
// an unknown field. There is no origin, so a record cannot refer to objects by path.
Shared<Asset> ReadRecord(Json json, const AssetFile& file) {
  const Type& type = ClassNamed(ScalarOf(json["type"]).As<std::string>(), TypeOf<Asset>());
  if (!type.is_record) throw FormatError(fmt::format("{} cannot be written as JSON", type.name));
  json.erase("type");
  const Value asset = type.create();
  FieldReader(file.library, nullptr).ReadFields(json, asset);
  return asset.As<Shared<Asset>>();
}

}  // namespace

const Type& ClassNamed(const std::string& name, const Type& base) {
  // The name is tried as written first. "TextAsset" is then found as "Engine.TextAsset". A class
  // that is not a `base` is passed over and the search goes on.
  for (const std::string& candidate : {name, "Engine." + name}) {
    const Type* type = reflect::Registry::Instance().Find(candidate);
    if (type && type->IsA(base)) return *type;
  }
  throw FormatError(fmt::format("no {} is called \"{}\"", base.name, name));
}

Shared<Asset> LoadJsonAsset(const AssetFile& file) {
  // The parser is given the location itself, so it stays outside Within. This value must outlive
  // the TemplateReader, which keeps pointers into it.
  const Json json = ParseJson(WithoutByteOrderMark(file.content), file.location);
  return Within(file.location, [&]() -> Shared<Asset> {
    // A "type" wins over the keys of a template. JSON that is not an object contains none of these
    // keys and ends as null.
    if (json.contains("type")) return ReadRecord(json, file);
    if (json.contains("components") || json.contains("children") || json.contains("template")) {
      return TemplateReader(file).Read(json);
    }
    return nullptr;
  });
}

}  // namespace rivelane
