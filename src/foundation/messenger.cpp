/*
 * Keeps the receivers in one list for each message type and calls them on delivery. A receiver
 * counts as dropped once its owner is null, and its entry is swept out later, by a delivery or by
 * an addition to a full list.
 */
#include "foundation/messenger.h"

#include "base/immortal.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

struct GlobalMessenger : Messenger {};

}  // namespace

Messenger& Messenger::Global() { return Immortal<GlobalMessenger>(); }

void Messenger::Clear() {
  // A delivery under way walks its own copy of a list, so emptying the map does not stop it.
  // Nulling the shared owners does.
  for (const auto& [type, receivers] : std::exchange(ReceiverMap, {})) {
    for (const auto& receiver : receivers) receiver->Owner = nullptr;
  }
}

void Messenger::Dispose() {
  if (!std::exchange(disposed_, true)) Clear();
}

void Messenger::DropOrphans(Receivers& receivers) {
  std::erase_if(receivers, [](const auto& receiver) { return !receiver->Owner; });
}

void Messenger::Add(std::type_index type, Component& owner,
                    std::function<void(const void*)> callback) {
  if (disposed_) Debug::Log("이미 제거된 메시지 브로커 입니다.");
  Receivers& receivers = ReceiverMap[type];
  // Widgets come and go all day, while the language that they listen for may never change.
  if (receivers.size() == receivers.capacity()) DropOrphans(receivers);
  receivers.push_back(std::make_shared<Receiver>(Receiver{owner, std::move(callback)}));
}

void Messenger::Deliver(std::type_index type, const void* message) {
  const auto found = ReceiverMap.find(type);
  if (disposed_ || found == ReceiverMap.end()) return;
  DropOrphans(found->second);
  // The copy keeps the walk valid if a callback adds receivers or clears the map.
  for (const auto& receiver : Receivers(found->second)) {
    if (receiver->Owner) receiver->Callback(message);
  }
}

}  // namespace rivelane
