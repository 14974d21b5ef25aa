// One encrypted copy of the credential store: a map of texts, and its file.
//
// The file is one line: the cipher text in hexadecimal, SPLITTER_0, and a trash text that nothing
// reads. The plain text is, for each entry, its key, SPLITTER_2, its value and SPLITTER_1.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/credentials/common_function.h"
#include "foundation/credentials/des.h"

namespace rivelane {

class LStorage {
 public:
  static constexpr std::string_view SPLITTER_0 = "#$$#";
  static constexpr std::string_view SPLITTER_1 = "@%%@";
  static constexpr std::string_view SPLITTER_2 = "$%%$";

  // Loads the file, and gives what Load gives. The file is reached from `folder`, which its path
  // must begin with, and no link below that is followed (see OwnFolder); without a folder, it is
  // reached from its own.
  bool Init(std::string key, std::string default_key, std::string file_name,
            std::string trash_resource, std::filesystem::path folder = {});

  // Adds the file's entries whose keys are new. False for a file that is missing, damaged or
  // unreadable; the entries before the damage stay. Only a file that cannot be read is logged.
  bool Load();
  void CheckLoad();

  // A failure is logged, leaves the old file whole, and gives false. A file that would be too
  // large to read back is such a failure.
  bool Save();
  void Clear();

  // The format has no escapes, so a key or value with a splitter in it is an ArgumentError.
  static void CheckEntry(std::string_view field, std::string_view value);

  struct Entry {
    std::string key;
    std::string value;
  };

  // In the order in which the keys came.
  const std::vector<Entry>& Entries() const { return m_data; }

  // The bytes of the file that Save would write, were these entries set first with SetValue.
  std::size_t FileSizeWith(std::span<const Entry> changes);

  // Checks the entry and trims the value. It does not save.
  void SetValue(std::string_view field, std::string_view value);
  void SetValue(std::string_view field, std::integral auto number) {
    SetValue(field, std::to_string(number));
  }

  // Null if there is no such entry. The getters after it throw a KeyNotFoundError instead.
  const std::string* Find(std::string_view field) const;
  const std::string& GetStr(std::string_view field) const;
  std::int16_t GetS16(std::string_view field) const { return Numbers::GetS16(GetStr(field)); }
  std::int32_t GetS32(std::string_view field) const { return Numbers::GetS32(GetStr(field)); }
  std::int64_t GetS64(std::string_view field) const { return Numbers::GetS64(GetStr(field)); }
  std::uint16_t GetU16(std::string_view field) const { return Numbers::GetU16(GetStr(field)); }
  std::uint32_t GetU32(std::string_view field) const { return Numbers::GetU32(GetStr(field)); }
  std::uint64_t GetU64(std::string_view field) const { return Numbers::GetU64(GetStr(field)); }
  float GetFloat(std::string_view field) const { return Numbers::GetFloat(GetStr(field)); }

  // The trash resource, less whatever would break the line. A missing one is logged, and empty.
  const std::string& GetTrashData();
  void SetTrashData();

 private:
  using Numbers = CommonFunction;

  bool AddEntries(std::string_view plain_text);

  // The file's folder, and the file's name in it.
  std::filesystem::path m_folder;
  std::string m_name;

  std::string m_trashPath;
  std::optional<std::string> m_trashData;
  std::string m_fileName;
  std::vector<Entry> m_data;
  Des m_des{""};
  bool m_bLoaded = false;
  std::string m_key;
  std::string m_defaultKey;
};

}  // namespace rivelane
