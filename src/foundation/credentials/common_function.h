// Tolerant number parsing and small file chores, shared by the credential store and the crash
// reporter. What must survive a kill goes through ReplaceFile, never through these streams.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

class CommonFunction {
 public:
  // A text with a fraction is rounded, halves to even, and one that is no number gives the default
  // (0 where there is none). A number that does not fit is an OutOfRangeError.
  static std::int32_t GetS32(std::string_view text, std::int32_t default_value = 0);
  static std::uint32_t GetU32(std::string_view text, std::uint32_t default_value = 0);
  static std::int64_t GetS64(std::string_view text);
  static std::uint64_t GetU64(std::string_view text);

  // 0 for any text that is not a number of the type.
  static std::int16_t GetS16(std::string_view text);
  static std::uint16_t GetU16(std::string_view text);
  static float GetFloat(std::string_view text);

  // Where the application stores things, and where it is installed.
  static std::string GetDefaultLocalPath();
  static std::string GetDefaultDataPath();

  // Nothing if there is no such file.
  static std::unique_ptr<std::ifstream> SafeOpenReadFile(const std::string& file);
  static std::optional<Bytes> ReadAllByte(const std::string& file);

  // Both make the file's folder. The second takes "\" as "/", and deletes an old file first.
  static std::unique_ptr<std::ofstream> SafeOpenWriteFile(const std::string& file, bool append);
  static std::unique_ptr<std::ofstream> SafeOpenFile(std::string_view file);
  // With `flush`, a write that failed is thrown here.
  static void SafeCloseFile(std::unique_ptr<std::ofstream> stream, bool flush);

  // Makes the folders before the last "/" or "\" of `file`, which must have one.
  static void CheckDirectory(std::string_view file);
  static void ClearDirectory(const std::string& directory);

  // What follows the last "/" or "\", and the last "."; all of the text if there is none.
  static std::string GetFileName(std::string_view file);
  static std::string GetExtension(std::string_view file);
};

}  // namespace rivelane
