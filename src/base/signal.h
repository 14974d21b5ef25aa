// A list of handlers to call when something happens.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace rivelane {

// Any thread may use it, and a handler may add or remove handlers, or destroy the signal, while it
// is being called. One added during a call waits for the next; one removed is not called again.
template <class... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back(std::make_shared<Entry>(++last_id_, std::move(handler)));
    return last_id_;
  }

  void Remove(Id id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }

  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  // Calls the handlers on this thread, oldest first. An exception ends the walk.
  void operator()(Arguments... arguments) const {
    for (const auto& entry : Snapshot()) {
      if (!entry->removed) entry->handler(arguments...);
    }
  }

 private:
  struct Entry {
    Entry(Id id, Handler handler) : id(id), handler(std::move(handler)) {}

    const Id id;
    const Handler handler;
    std::atomic<bool> removed = false;
  };

  std::vector<std::shared_ptr<Entry>> Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    const auto released_after_unlocking = Snapshot();
    const std::scoped_lock lock(mutex_);
    std::erase_if(entries_, [&](const auto& entry) { return entry->removed = matches(*entry); });
  }

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  Id last_id_ = 0;
};

}  // namespace rivelane
