#include "platform/utilities/native_share.h"

#include "device/phone.h"
#include "foundation/debug.h"

namespace rivelane {

// The numbered lines show in a phone's log how far a share got.
void NativeShare::Share(const Text& strSubject, const Text& strBody, const Text& strImage) {
  Debug::Log("1");
  const Shared<PlatformClass> player = Phone::Get().runtime->FindClass(Runtime::kPlayerClass);
  Debug::Log("2");
  const auto activity = player->Get("currentActivity").As<Shared<PlatformObject>>();
  Debug::Log("3");

  Text picture;
  if (strImage && !strImage->empty()) picture = *strImage + ".png";
  Debug::Log(picture ? "5" : "4");
  activity->Call("NativeShare", strSubject, strBody, picture);
  Debug::Log("6");
}

}  // namespace rivelane
