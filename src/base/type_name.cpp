/*
 * Turns type_info into readable names, and lets KnowAs put a chosen name in place of the demangled
 * one. KnownName looks under the mutex and falls back to TypeName after releasing it, so
 * demangling holds up no other thread.
 */
#include "base/type_name.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <boost/core/demangle.hpp>

#include "base/immortal.h"
#include "base/strings.h"

namespace rivelane {
namespace {

struct KnownNames {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::string> names;
};

}  // namespace

std::string TypeName(const std::type_info& type) {
  // Drops the prefix wherever it stands, template arguments included.
  return ReplaceAll(boost::core::demangle(type.name()), "rivelane::", "");
}

std::string KnownName(const std::type_info& type) {
  auto& known = Immortal<KnownNames>();
  {
    const std::scoped_lock lock(known.mutex);
    if (const auto found = known.names.find(type); found != known.names.end()) return found->second;
  }
  return TypeName(type);
}

void KnowAs(const std::type_info& type, std::string name) {
  auto& known = Immortal<KnownNames>();
  const std::scoped_lock lock(known.mutex);
  known.names.insert_or_assign(type, std::move(name));
}

}  // namespace rivelane
