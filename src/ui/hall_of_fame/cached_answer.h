// An answer of the web server that the scripts fetch, and that is kept on the device for good once
// it has been read: a past season never changes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class CachedAnswer {
 public:
  // Throws if it cannot read the text.
  using Reader = std::function<void(const std::string& text)>;

  // `key` is that of the preference which keeps it.
  CachedAnswer(std::string key, Reader reader) : key_(std::move(key)), reader_(std::move(reader)) {}

  // Both give whether the reader took the text, and log why not. A kept text that it refuses is
  // dropped, and a fetched one is not kept.
  bool ReadKept();
  bool ReadFetched();

  // Runs a script function as a coroutine on `owner`, or on the host object, to its end. The text
  // is the last that it yielded; anything else, and a failure, is the empty text.
  static Routine Fetch(Shared<CachedAnswer> answer, Value function, Ref<Behaviour> owner);

  const std::string& GetText() const { return text_; }

 private:
  bool Read() const;

  std::string key_;
  Reader reader_;
  std::string text_;
};

}  // namespace rivelane
