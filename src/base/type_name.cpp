#include "base/type_name.h"

#include <boost/core/demangle.hpp>

#include "base/strings.h"

namespace rivelane {

std::string TypeName(const std::type_info& type) {
  return ReplaceAll(boost::core::demangle(type.name()), "rivelane::", "");
}

}  // namespace rivelane
