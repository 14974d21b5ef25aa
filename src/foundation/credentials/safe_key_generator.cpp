#include "foundation/credentials/safe_key_generator.h"

#include <optional>
#include <random>

#include "base/errors.h"
#include "device/phone.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

constexpr int kTimesAsked = 3;

}  // namespace

std::string SafeKeyGenerator::GetKey(const std::string& default_key) {
  std::optional<std::string> answer;
  try {
    Runtime& runtime = *Phone::Get().runtime;
    if (!m_javaClass) m_javaClass = runtime.FindClass(Runtime::kActivityClass);
    if (!m_currentActivity) m_currentActivity = runtime.CurrentActivity();
    for (int i = 0; i < kTimesAsked; ++i) {
      answer = m_javaClass->Call<decltype(answer)>("GetKey", m_currentActivity, KEY_ALIAS);
    }
  } catch (const std::exception& error) {
    Debug::Log("############ SafeKeyGenerator Exception : " + ErrorText(error));
  }
  return !answer || answer->empty() || answer == NULL_STRING ? default_key : *answer;
}

std::string SafeKeyGenerator::CreateKey(int size) {
  std::random_device source;
  std::uniform_int_distribution<int> letters('A', 'Z');
  std::string key;
  while (std::ssize(key) < size) key += static_cast<char>(letters(source));
  return key;
}

}  // namespace rivelane
