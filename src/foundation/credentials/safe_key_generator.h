// Asks the application's activity for a key text.
#pragma once

#include <string>
#include <string_view>

#include "base/shared.h"

namespace rivelane {

class PlatformClass;
class PlatformObject;

class SafeKeyGenerator {
 public:
  static constexpr std::string_view NULL_STRING = "NULL";  // The activity's answer for no key.
  static constexpr int MAX_KEY_SIZE = 32;
  static constexpr std::string_view KEY_ALIAS = "ACKey";

  // The activity's answer, or `default_key` if it has none. A failure is only logged.
  std::string GetKey(const std::string& default_key);

  // Random capital letters.
  static std::string CreateKey(int size);

 private:
  Shared<PlatformClass> m_javaClass;
  Shared<PlatformObject> m_currentActivity;
};

}  // namespace rivelane
