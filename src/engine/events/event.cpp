/*
 * Raising a list runs its wired calls and then its listeners, under one nesting count that all
 * lists share, so that a circle through several events is stopped too.
 */
#include "engine/events/event.h"

#include "base/errors.h"
#include "base/scope_exit.h"

namespace rivelane {
namespace {

// Events that are wired in a circle would use up the stack.
constexpr int kMaxNesting = 64;
int nesting = 0;

}  // namespace

void ListenerList::Raise(std::span<const Value> arguments) const {
  if (nesting == kMaxNesting) throw Error("events raise each other without end");
  ++nesting;
  // Lowers the count even when a call throws; otherwise each failure would use up one of the 64
  // levels for good.
  const ScopeExit done([] { --nesting; });

  for (const WiredCall& call : calls_) call.Call(arguments);
  listeners(arguments);
}

std::vector<Wiring> ListenerList::GetWiring() const {
  std::vector<Wiring> wiring;
  for (const WiredCall& call : calls_) {
    if (call.HasReceiver()) wiring.push_back(call.GetWiring());
  }
  return wiring;
}

void ListenerList::SetWiring(const std::vector<Wiring>& wiring, GameObject& owner) {
  calls_.clear();
  for (const Wiring& one : wiring) calls_.emplace_back(one, owner);
}

}  // namespace rivelane
