#include "foundation/credentials/local_storage.h"

#include <nlohmann/json.hpp>

#include "base/immortal.h"
#include "base/settings.h"
#include "foundation/credentials/common_function.h"
#include "foundation/credentials/lstorage.h"
#include "foundation/credentials/safe_key_generator.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

struct Store {
  Store() {
    const auto default_keys = LocalStorage::ENC_KEY();
    for (int i = 0; i < LocalStorage::MAX_TYPE; ++i) {
      lStorage[i].Init(keyGen.GetKey(default_keys[i]) + std::to_string(i), default_keys[i],
                       CommonFunction::GetDefaultLocalPath().append(LocalStorage::FILE_PATH[i]),
                       std::string(LocalStorage::TRASH_FILE[i]));
    }
  }

  SafeKeyGenerator keyGen;
  std::array<LStorage, LocalStorage::MAX_TYPE> lStorage;
};

}  // namespace

std::array<std::string, LocalStorage::MAX_TYPE> LocalStorage::ENC_KEY() {
  const Json& texts = Settings::Get("credentials.key_texts");
  std::array<std::string, MAX_TYPE> keys;
  for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i) texts[i].get_to(keys[i]);
  return keys;
}

void LocalStorage::SetValue(std::string_view field, std::string_view value) {
  for (LStorage& copy : Immortal<Store>().lStorage) {
    copy.SetValue(field, value);
    copy.Save();
  }
}

std::string LocalStorage::GetValue(std::string_view field) {
  const auto& copies = Immortal<Store>().lStorage;
  for (int i = 0; i < MAX_TYPE; ++i) {
    const std::string* const value = copies[i].Find(field);
    if (!value || value->empty()) {
      Debug::Log(Format("GetValue - Not Exist Data {0} field::{1}", i, field));
      return {};
    }
    if (*value != copies[0].GetStr(field)) {
      Debug::Log(Format("GetValue - INVALID_DATA {0} field::{1}", i, field));
      return {};
    }
  }
  return copies[0].GetStr(field);
}

void LocalStorage::SetLogin(std::string_view id, std::string_view password) {
  LStorage::CheckEntry(kPassword, password);
  SetValue(kLoginId, id);
  SetValue(kPassword, password);
}

}  // namespace rivelane
