// The phone's services answer on any thread; this is how their answers get to ours.
#pragma once

#include "base/main_thread.h"

namespace rivelane {

// A callback for any thread, which has `handler` run on the main thread with the same arguments.
template <class Handler>
auto OnMainThread(Handler handler) {
  return [handler](auto... arguments) { MainThread::Post([=] { handler(arguments...); }); };
}

}  // namespace rivelane
