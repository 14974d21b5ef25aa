#include "platform/push/firebase_init.h"

#include "device/phone.h"
#include "foundation/debug.h"
#include "host/lua.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

void OnDependenciesChecked(DependencyStatus status) {
  if (status == DependencyStatus::Available) return Phone::Get().cloud->Start();
  Debug::LogError("Could not resolve all Firebase dependencies: " + reflect::NameOf(status));
}

}  // namespace

void FirebaseInit::OnEnable() {
  listening_ = this;
  Phone::Get().cloud->SetLinkListener(OnMainThread([self = Ref(this)](const std::string& link) {
    waiting_.push_back(link);
    if (self) self->StartCoroutine(self->Deliver());
  }));
  if (!waiting_.empty()) StartCoroutine(Deliver());
}

void FirebaseInit::OnDisable() {
  if (listening_ == this) Phone::Get().cloud->SetLinkListener(nullptr);
}

void FirebaseInit::OnStart() {
  Phone::Get().cloud->CheckDependencies(OnMainThread(&OnDependenciesChecked));
}

// Anyone can make a link, so it is only ever a value, never part of a chunk.
Routine FirebaseInit::Deliver() {
  while (!Lua::IsInitialize()) co_yield kNextFrame;
  // Whichever routine comes here first hands on all that wait, so that a link that came while the
  // scripts were starting does not go after one that came once they were up.
  while (!waiting_.empty()) {
    const std::string link = std::move(waiting_.front());
    waiting_.pop_front();
    Lua::SetGlobal("RecvedDeepLink", link);
  }
}

}  // namespace rivelane
