/*
 * Registers the general types that scripts use: text functions, addresses, regular expressions,
 * lists and dictionaries. DescribeSystemTypes is the entry point. It calls the DescribeList and
 * DescribeDictionary templates once for each element type, so a change in a template reaches every
 * collection registered through it. The collections are plain std::vector and std::map, whose
 * behaviour shows through in the order of entries and the treatment of duplicates.
 */
#include "app/system_types/describe.h"

#include <algorithm>
#include <map>

#include "app/system_types/regex.h"
#include "base/errors.h"
#include "base/strings.h"
#include "base/utf16.h"
#include "net/uri.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// Host texts reach the scripts as their own strings, so this class has only static members.
struct String {};

// The two descriptions below give their members to every list or map of that type, whoever made it.
template <class Element>
void DescribeList(Registry& registry, std::string_view name) {
  using List = std::vector<Element>;
  // The constructor's argument is optional: without it the list starts empty, with it as a copy of
  // the given elements.
  registry.Class<List>(name)
      .Constructor([](const std::optional<List>& elements) { return elements.value_or(List()); })
      .Names("elements")
      .Property("Count", [](const List& list) { return list.size(); })
      .Method("Add", [](List& list, const Element& element) { list.push_back(element); })
      .Names("element")
      .Method("Contains",
              [](const List& list, const Element& element) {
                return std::ranges::find(list, element) != list.end();
              })
      .Names("element")
      .Method("Remove",
              [](List& list, const Element& element) {
                // Only the first equal element goes: removing 1 from 1, 2, 1 leaves 2, 1 and
                // returns true. If there is none, the list stays as it was.
                const auto found = std::ranges::find(list, element);
                if (found == list.end()) return false;
                list.erase(found);
                return true;
              })
      .Names("element")
      .Method("Clear", [](List& list) { list.clear(); });
}

template <class Key, class Element>
void DescribeDictionary(Registry& registry, std::string_view name) {
  using Map = std::map<Key, Element>;
  // A std::map keeps its entries sorted by key, not in the order they were added. A new key type
  // therefore needs an ordering.
  registry.Class<Map>(name)
      .Constructor([](const std::optional<Map>& entries) { return entries.value_or(Map()); })
      .Names("entries")
      .Property("Count", [](const Map& map) { return map.size(); })
      .Method("Add",
              [](Map& map, const Key& key, const Element& element) {
                // When the key exists, emplace leaves the map alone, so the old value is still
                // there after the throw.
                if (!map.emplace(key, element).second)
                  throw ArgumentError("the key is there already");
              })
      .Names("key, element")
      .Method("ContainsKey", [](const Map& map, const Key& key) { return map.contains(key); })
      .Names("key")
      .Method("Remove", [](Map& map, const Key& key) { return map.erase(key) > 0; })
      .Names("key")
      .Method("Clear", [](Map& map) { map.clear(); });
}

}  // namespace

void DescribeSystemTypes(Registry& registry) {
  // These functions take the text as their first argument, since no object of this class is ever
  // made. IsNullOrEmpty also accepts a missing text and answers true.
  registry.Class<String>("System.String")
      .Function("IsNullOrEmpty",
                [](const std::optional<std::string>& text) { return !text || text->empty(); })
      .Names("text")
      .Function("Length", Utf16Length)
      .Names("text")
      .Function("Contains", Contains)
      .Names("text, part")
      .Function("Trim", Trim)
      .Names("text");

  // The second constructor resolves a reference against an existing Uri, while the first parses a
  // whole address from text.
  registry.Class<Uri>("System.Uri")
      .Constructor<const std::string&>()
      .Names("text")
      .Constructor(
          [](const Uri& base, const std::string& reference) { return base.Resolve(reference); })
      .Names("base, reference")
      .Property("Scheme", &Uri::Scheme)
      .Property("Host", &Uri::Host)
      .Property("Port", &Uri::Port)
      .Property("PathAndQuery", &Uri::PathAndQuery)
      .Method("ToString", &Uri::ToString);

  // A malformed pattern throws in the constructor, so the methods can count on a compiled one.
  registry.Class<Regex>("System.Regex")
      .Constructor<std::string_view>()
      .Names("pattern")
      .Method("IsMatch", &Regex::IsMatch)
      .Names("text")
      .Method("Match", &Regex::Match)
      .Names("text")
      .Method("Replace", &Regex::Replace)
      .Names("text, replacement");

  // A script can make only the collections named here, so another element type needs its own line.
  // ListString is std::vector<std::string>, the type that Regex::Match holds its groups in.
  DescribeList<std::int32_t>(registry, "ListInt");
  DescribeList<std::string>(registry, "ListString");
  DescribeList<std::int64_t>(registry, "ListLong");
  DescribeList<std::uint64_t>(registry, "ListULong");
  DescribeDictionary<std::int32_t, std::string>(registry, "Dictionary_Int_String");
  DescribeDictionary<std::string, std::string>(registry, "Dictionary_String_String");
  DescribeDictionary<std::int32_t, std::int32_t>(registry, "Dictionary_Int_Int");
}

}  // namespace rivelane
