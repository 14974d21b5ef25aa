#include "foundation/credentials/lstorage.h"

#include <algorithm>
#include <ranges>
#include <system_error>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "foundation/credentials/aes2.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

using namespace std::string_view_literals;

// `closing` is the splitter that follows `text`. It ends as it begins, so a text that ends in its
// first three characters would be cut early.
bool RunsInto(std::string_view text, std::string_view closing) {
  return text.ends_with(closing.substr(0, closing.size() - 1));
}

void CheckStorable(std::string_view text, std::string_view closing) {
  const auto splitters = {LStorage::SPLITTER_0, LStorage::SPLITTER_1, LStorage::SPLITTER_2};
  const auto in_text = [text](std::string_view splitter) { return Contains(text, splitter); };
  if (std::ranges::any_of(splitters, in_text) || RunsInto(text, closing)) {
    throw ArgumentError("a stored key or value must not contain a splitter");
  }
}

}  // namespace

bool LStorage::Init(std::string key, std::string default_key, std::string file_name,
                    std::string trash_resource, std::filesystem::path folder) {
  m_key = std::move(key);
  m_defaultKey = std::move(default_key);
  m_fileName = std::move(file_name);
  m_trashPath = std::move(trash_resource);
  const std::filesystem::path file(m_fileName);
  m_folder = !folder.empty()          ? std::move(folder)
             : file.has_parent_path() ? file.parent_path()
                                      : ".";
  m_name = file.lexically_relative(m_folder).generic_string();
  if (!StaysInside(m_name)) throw ArgumentError(m_fileName + " is not in " + m_folder.string());
  m_des.SetKey(m_key);
  return Load();
}

bool LStorage::Load() {
  std::optional<std::string> file;
  try {
    // A missing folder holds no file; one that is no folder, or a link, is an error.
    std::error_code ignored;
    if (std::filesystem::symlink_status(m_folder, ignored).type() ==
        std::filesystem::file_type::not_found) {
      return false;
    }
    file = OwnFolder(m_folder, false).Read(m_name, kMaxFileBytes);
  } catch (const Error& error) {
    Debug::LogError("A file of the credential store cannot be read, and counts as empty: " +
                    ErrorText(error));
    return false;
  }
  if (!file) return false;

  const std::string_view line = WithoutByteOrderMark(*file);
  const std::string_view cipher_text =
      line.substr(0, std::min(line.find_first_of("\r\n"), line.find(SPLITTER_0)));
  std::string plain_text = m_des.Decrypt(cipher_text);
  if (plain_text.empty()) {
    m_des.SetKey(m_defaultKey);
    plain_text = m_des.Decrypt(cipher_text);
  }
  if (!AddEntries(plain_text)) return false;
  m_bLoaded = true;
  return true;
}

bool LStorage::AddEntries(std::string_view plain_text) {
  for (const std::string_view entry : Split(plain_text, SPLITTER_1)) {
    if (entry.empty()) continue;
    const auto parts = Split(entry, SPLITTER_2);
    if (parts.size() < 2) return false;
    // Saved again, such a value would spoil the key after it.
    if (RunsInto(parts[1], SPLITTER_1)) continue;
    if (!Find(parts[0])) m_data.push_back({std::string(parts[0]), std::string(parts[1])});
  }
  return true;
}

void LStorage::CheckLoad() {
  if (!m_bLoaded) Load();
}

bool LStorage::Save() {
  std::string plain_text;
  for (const auto& [key, value] : m_data) {
    plain_text += fmt::format("{}{}{}{}", key, SPLITTER_2, value, SPLITTER_1);
  }
  try {
    m_des.SetKey(m_key);
    const std::string cipher_text = m_des.Encrypt(plain_text);
    if (cipher_text.empty()) throw Error("the \"credentials\" settings give no key");
    const std::string content = fmt::format("{}{}{}\n", cipher_text, SPLITTER_0, GetTrashData());
    if (content.size() > kMaxFileBytes) {
      throw Error(fmt::format("the file would hold more than the {} bytes that are read back",
                              kMaxFileBytes));
    }
    OwnFolder(m_folder, true).Replace(m_name, content);
    return true;
  } catch (const std::exception& error) {
    Debug::LogError("The credential store was not saved: " + ErrorText(error));
    return false;
  }
}

std::size_t LStorage::FileSizeWith(std::span<const Entry> changes) {
  const auto entry_size = [](std::string_view key, std::string_view value) {
    return key.size() + SPLITTER_2.size() + value.size() + SPLITTER_1.size();
  };
  std::size_t plain_size = 0;
  for (const auto& [key, value] : m_data) {
    if (std::ranges::find(changes, key, &Entry::key) == changes.end()) {
      plain_size += entry_size(key, value);
    }
  }
  std::vector<std::string_view> changed;
  for (const auto& [key, value] : changes | std::views::reverse) {
    if (std::ranges::find(changed, key) != changed.end()) continue;  // The last one stays.
    changed.push_back(key);
    plain_size += entry_size(key, Trim(value));
  }
  // PKCS#7 pads to whole blocks, with a whole block of padding after a text that fills its last.
  constexpr std::size_t kBlockBytes = AES2::AES2_BLOCK_SIZE / 8;
  const std::size_t cipher_bytes = (plain_size / kBlockBytes + 1) * kBlockBytes;
  return 2 * cipher_bytes + SPLITTER_0.size() + GetTrashData().size() + 1;
}

void LStorage::Clear() {
  m_data.clear();
  Save();
}

void LStorage::CheckEntry(std::string_view field, std::string_view value) {
  CheckStorable(field, SPLITTER_2);
  CheckStorable(Trim(value), SPLITTER_1);
}

void LStorage::SetValue(std::string_view field, std::string_view value) {
  CheckEntry(field, value);
  value = Trim(value);
  const auto entry = std::ranges::find(m_data, field, &Entry::key);
  if (entry == m_data.end()) {
    m_data.push_back({std::string(field), std::string(value)});
  } else {
    entry->value = value;
  }
}

const std::string* LStorage::Find(std::string_view field) const {
  const auto entry = std::ranges::find(m_data, field, &Entry::key);
  return entry == m_data.end() ? nullptr : &entry->value;
}

const std::string& LStorage::GetStr(std::string_view field) const {
  if (const std::string* value = Find(field)) return *value;
  throw KeyNotFoundError(fmt::format("nothing is stored under \"{}\"", field));
}

const std::string& LStorage::GetTrashData() {
  if (!m_trashData) SetTrashData();
  return *m_trashData;
}

void LStorage::SetTrashData() {
  const auto resource = Resources::Load<TextAsset>(m_trashPath);
  if (!resource) Debug::LogError("The resource " + m_trashPath + " is missing");

  std::string trash(resource ? resource->Text() : "");
  for (const std::string_view unwanted : {"\0"sv, "\r"sv, "\n"sv, SPLITTER_0, SPLITTER_1}) {
    trash = ReplaceAll(trash, unwanted, "");
  }
  m_trashData = std::move(trash);
}

}  // namespace rivelane
