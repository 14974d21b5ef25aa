#include "base/shared.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"
#include "base/type_name.h"

namespace rivelane {

void ThrowMissing(const std::type_info& type) {
  throw NullReferenceError(
      fmt::format("the {} is missing or destroyed", ReplaceAll(KnownName(type), "*", "")));
}

}  // namespace rivelane
