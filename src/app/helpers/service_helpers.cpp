/*
 * Clears stored sign-in data, and wraps the cloud's callback-based link shortening in a routine.
 * GetShortLink starts the request, AddressIn reduces the result to an address or an empty text,
 * and the routine looks at a shared slot every frame until it is filled, then calls back.
 */
#include "app/helpers/service_helpers.h"

#include "base/errors.h"
#include "device/phone.h"
#include "foundation/credentials/local_storage.h"
#include "foundation/debug.h"
#include "net/uri.h"
#include "platform/on_main_thread.h"
#include "platform/sign_in/fb_manager.h"

namespace rivelane {
namespace {

constexpr const char* kFailed = "GetShortLinkAsync encountered an error: ";

std::string AddressIn(const TaskResult<ShortLink>& result) {
  if (result.value) {
    for (const std::string& warning : result.value->warnings) Debug::Log(warning);
    return result.value->url;
  }
  Debug::LogError(result.failure ? kFailed + result.failure->text
                                 : "GetShortLinkAsync was canceled.");
  return {};
}

}  // namespace

void ClearAuthData() {
  LocalStorage::EraseLogin();
  FBManager::ClearConnected();
}

Routine GetShortLink(std::string long_link, std::function<void(std::string)> callback) {
  // Shared with the cloud's callback, which may still run after this routine is gone. Unset means
  // waiting; a failure has to store a text too, or the loop below would not end.
  const auto address = std::make_shared<std::optional<std::string>>();
  // A link that does not parse is a request that failed, not a fault of the program.
  std::optional<Uri> link;
  try {
    link.emplace(long_link);
  } catch (const FormatError& error) {
    Debug::LogError(kFailed + std::string(error.what()));
    *address = "";
  }
  if (link) {
    Phone::Get().cloud->Shorten(link->ToString(),
                                OnMainThread([address](const TaskResult<ShortLink>& result) {
                                  *address = AddressIn(result);
                                }));
  }
  while (!address->has_value()) co_yield kNextFrame;
  if (callback) callback(address->value());
}

}  // namespace rivelane
