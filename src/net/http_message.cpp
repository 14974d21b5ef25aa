/*
 * Finds a header by lower-casing the asked name, since the stored names are lower case.
 */
#include "net/http_message.h"

#include "base/strings.h"

namespace rivelane {

std::string HttpResponse::Header(const std::string& name) const {
  const auto found = headers.find(ToLower(name));
  return found == headers.end() ? std::string() : found->second;
}

}  // namespace rivelane
