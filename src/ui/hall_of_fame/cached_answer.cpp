/*
 * A text comes either from the preferences or from a script coroutine, and in both cases the
 * reader decides whether it is good. Fetch only fills in the text, so ReadFetched has to follow it
 * once it has ended.
 */
#include "ui/hall_of_fame/cached_answer.h"

#include "engine/core/player_prefs.h"
#include "foundation/debug.h"
#include "foundation/routines/coroutine_ex.h"
#include "host/script_coroutines.h"

namespace rivelane {
namespace {

std::string LastTextOf(const CoroutineEx& script) {
  try {
    const Value last = script.Current();
    return last.GetKind() == reflect::Kind::String ? last.As<std::string>() : "";
  } catch (const std::exception&) {
    return {};  // It was logged when it happened.
  }
}

}  // namespace

bool CachedAnswer::ReadKept() {
  text_ = PlayerPrefs::GetString(key_);
  if (text_.empty()) return false;
  if (Read()) return true;
  // Dropping the refused text makes the next ReadKept return false without trying it again.
  PlayerPrefs::DeleteKey(key_);
  PlayerPrefs::Save();
  return false;
}

bool CachedAnswer::ReadFetched() {
  if (!Read()) return false;
  PlayerPrefs::SetString(key_, text_);
  PlayerPrefs::Save();
  return true;
}

// The coroutine shares ownership of the answer, which therefore outlives a caller that lets go of
// it between frames.
Routine CachedAnswer::Fetch(Shared<CachedAnswer> answer, Value function, Ref<Behaviour> owner) {
  // Cleared first, so that no failure leaves an earlier text behind.
  answer->text_.clear();
  if (function.GetKind() != reflect::Kind::Function) co_return;
  const Shared<CoroutineEx> script = CoroutineExHelper::Start(
      ScriptCoroutines::LuaCoroutine(function.As<Shared<reflect::Function>>()), owner);
  while (script->MoveNext()) co_yield kNextFrame;
  answer->text_ = LastTextOf(*script);
}

bool CachedAnswer::Read() const {
  try {
    reader_(text_);
    return true;
  } catch (const std::exception& error) {
    Debug::LogError(text_);
    Debug::LogError(error);
    return false;
  }
}

}  // namespace rivelane
