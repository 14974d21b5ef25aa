// What the fuzzer can be pointed at: one target for each kind of input that comes from outside.
// docs/fuzzing.md says how they are run.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace rivelane {

struct FuzzTarget {
  // Sound inputs to start from. They must be the same in every run.
  std::vector<std::string> seeds;
  // An exception that gets out of it is a finding, like a crash.
  void (*run)(std::string_view input);
};

FuzzTarget ArabicTarget();
FuzzTarget BlocksTarget();
FuzzTarget BundlesTarget();
FuzzTarget CardsTarget();
FuzzTarget CrashStoreTarget();
FuzzTarget CredentialsTarget();
FuzzTarget FormatsTarget();
FuzzTarget FramesTarget();
FuzzTarget GzipTarget();
FuzzTarget PicturesTarget();
FuzzTarget RichTextTarget();
FuzzTarget SvgsTarget();
FuzzTarget TemplatesTarget();

// Ends the run with a finding unless `holds`.
void Ensure(bool holds, std::string_view promise,
            std::source_location place = std::source_location::current());

// Gives whether `action` ran to its end. It may refuse its input with a Refusal, and no other way.
template <class Refusal = FormatError, class Action>
bool Accepts(const Action& action) {
  try {
    action();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

}  // namespace rivelane
