// The credential store: the player's login, and any other texts that scripts keep with it, in three
// encrypted copies under the data folder. It is loaded on first use. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rivelane {

class LocalStorage {
 public:
  static constexpr int MAX_TYPE = 3;  // The number of copies.
  using PerCopy = std::array<std::string_view, MAX_TYPE>;

  // What callers store to erase a value. To the store it is a value like any other.
  static constexpr std::string_view EMPTY_VALUE = "!$#@E!M$P#T@Y!$#@";

  static constexpr std::string_view kLoginId = "szID";
  static constexpr std::string_view kPassword = "szPWD";

  static constexpr PerCopy FILE_PATH = {"/Lib/Rules.dll", "/Resources/Vessik.qzv",
                                        "/Resources/Main/sprash.qzv"};
  static constexpr PerCopy TRASH_FILE = {"TrashLocalData/Trash_0", "TrashLocalData/Trash_1",
                                         "TrashLocalData/Trash_2"};
  // The default key texts: the setting "credentials.key_texts".
  static std::array<std::string, MAX_TYPE> ENC_KEY();

  // Trims the value and rewrites all three files, or, if the process ends first, the next start
  // does. See LStorage::CheckEntry for what is refused.
  static void SetValue(std::string_view field, std::string_view value);

  // Empty, with a line in the log, unless all three copies hold the same value.
  static std::string GetValue(std::string_view field);

  // The id and the password, in one save: neither is stored without the other.
  static void SetLogin(std::string_view id, std::string_view password);
  static void EraseLogin() { SetLogin(EMPTY_VALUE, EMPTY_VALUE); }
};

}  // namespace rivelane
