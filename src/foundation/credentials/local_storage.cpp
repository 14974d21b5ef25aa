#include "foundation/credentials/local_storage.h"

#include <filesystem>
#include <span>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/settings.h"
#include "foundation/credentials/common_function.h"
#include "foundation/credentials/lstorage.h"
#include "foundation/credentials/safe_key_generator.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

// What a save writes first, in the copies' format, and removes once the three copies hold it. A
// save that is cut short, or that a copy could not take, is finished from here at the next start,
// so that no kill leaves the copies disagreeing and the value lost, nor an id without its password.
constexpr std::string_view kJournal = "Lib/Rules.pending";
// What stands at the journal's place and is no file, such as a folder, is moved to this name.
constexpr std::string_view kSetAside = ".damaged";

// The data folder is the user's, and may be reached through links; nothing below it is: the files
// are read and written from it (see OwnFolder).
std::filesystem::path ResolvedDataFolder() {
  const std::filesystem::path given = CommonFunction::GetDefaultLocalPath();
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(given, error);
  return error ? given : resolved;
}

struct Store {
  Store() : default_keys(LocalStorage::ENC_KEY()), folder(ResolvedDataFolder()) {
    for (int i = 0; i < LocalStorage::MAX_TYPE; ++i) {
      keys[i] = keyGen.GetKey(default_keys[i]) + std::to_string(i);
      lStorage[i].Init(keys[i], default_keys[i], folder.string().append(LocalStorage::FILE_PATH[i]),
                       std::string(LocalStorage::TRASH_FILE[i]), folder);
    }
    const LStorage pending = OpenJournal();
    if (!pending.Entries().empty()) Apply(pending);
  }

  // Under copy 0's key texts and trash. Whatever else stands in its place is moved out of the
  // way first, so that it cannot stop every save.
  LStorage OpenJournal() const {
    try {
      if (OwnFolder(folder, false).SetAside(kJournal, kSetAside)) {
        Debug::LogWarning(Format("The credential store's journal {0} was no file, and is set aside",
                                 (folder / kJournal).string()));
      }
    } catch (const Error& error) {
      Debug::LogError(error);  // The save that follows fails, and says why.
    }
    LStorage pending;
    pending.Init(keys[0], default_keys[0], (folder / kJournal).string(),
                 std::string(LocalStorage::TRASH_FILE[0]), folder);
    return pending;
  }

  // All of them or none: what cannot be written now is finished at the next start. What no copy
  // could read back is refused before anything changes.
  void Save(std::span<const LStorage::Entry> entries) {
    for (const auto& [field, value] : entries) LStorage::CheckEntry(field, value);
    // With what an earlier save left unfinished, so that this one does not drop it.
    LStorage pending = OpenJournal();
    for (const auto& [field, value] : entries) pending.SetValue(field, value);
    for (LStorage& copy : lStorage) {
      if (copy.FileSizeWith(pending.Entries()) > kMaxFileBytes) {
        throw ArgumentError(
            fmt::format("the credential store would hold more than the {} bytes that it reads back",
                        kMaxFileBytes));
      }
    }
    if (pending.Save()) Apply(pending);
  }

  void Apply(const LStorage& pending) {
    bool whole = true;
    for (LStorage& copy : lStorage) {
      for (const auto& [field, value] : pending.Entries()) copy.SetValue(field, value);
      whole = copy.Save() && whole;
    }
    if (!whole) return;
    try {
      OwnFolder(folder, false).Remove(kJournal);
    } catch (const Error&) {
      // A journal left behind is applied again, to the same effect.
    }
  }

  SafeKeyGenerator keyGen;
  const std::array<std::string, LocalStorage::MAX_TYPE> default_keys;
  const std::filesystem::path folder;
  std::array<std::string, LocalStorage::MAX_TYPE> keys;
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
  const LStorage::Entry entry{std::string(field), std::string(value)};
  Immortal<Store>().Save({&entry, 1});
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
  const LStorage::Entry login[] = {{std::string(kLoginId), std::string(id)},
                                   {std::string(kPassword), std::string(password)}};
  Immortal<Store>().Save(login);
}

}  // namespace rivelane
