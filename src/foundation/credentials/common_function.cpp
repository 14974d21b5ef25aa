#include "foundation/credentials/common_function.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/core/application.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparators = "/\\";

template <class T>
T ParseOrRound(std::string_view text, T default_value) {
  if (const auto whole = ParseNumber<T>(text)) return *whole;
  const auto real = ParseNumber<float>(text);
  if (!real) return default_value;

  using Limits = std::numeric_limits<T>;
  const double rounded = std::nearbyint(*real);
  if (rounded >= Limits::min() && rounded < std::ldexp(1, Limits::digits)) {
    return static_cast<T>(rounded);
  }
  // Without the text, which may be a stored secret.
  throw OutOfRangeError("the number does not fit its type");
}

template <class Stream>
std::unique_ptr<Stream> Open(const std::string& file, std::ios::openmode mode = {}) {
  auto stream = std::make_unique<Stream>(file, mode | std::ios::binary);
  if (!*stream) throw Error("cannot open " + file);
  return stream;
}

std::string AfterLast(std::string_view text, std::string_view marks) {
  const std::size_t mark = text.find_last_of(marks);
  return std::string(mark == std::string_view::npos ? text : text.substr(mark + 1));
}

}  // namespace

std::int32_t CommonFunction::GetS32(std::string_view text, std::int32_t default_value) {
  return ParseOrRound(text, default_value);
}

std::uint32_t CommonFunction::GetU32(std::string_view text, std::uint32_t default_value) {
  return ParseOrRound(text, default_value);
}

std::int64_t CommonFunction::GetS64(std::string_view text) {
  return ParseOrRound<std::int64_t>(text, 0);
}

std::uint64_t CommonFunction::GetU64(std::string_view text) {
  return ParseOrRound<std::uint64_t>(text, 0);
}

std::int16_t CommonFunction::GetS16(std::string_view text) {
  return ParseNumber<std::int16_t>(text).value_or(0);
}

std::uint16_t CommonFunction::GetU16(std::string_view text) {
  return ParseNumber<std::uint16_t>(text).value_or(0);
}

float CommonFunction::GetFloat(std::string_view text) {
  return ParseNumber<float>(text).value_or(0);
}

std::string CommonFunction::GetDefaultLocalPath() { return Application::DataFolder(); }

std::string CommonFunction::GetDefaultDataPath() { return Application::InstallFolder(); }

std::unique_ptr<std::ifstream> CommonFunction::SafeOpenReadFile(const std::string& file) {
  return fs::exists(file) ? Open<std::ifstream>(file) : nullptr;
}

std::optional<Bytes> CommonFunction::ReadAllByte(const std::string& file) {
  const auto content = ReadFile(file);
  return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

std::unique_ptr<std::ofstream> CommonFunction::SafeOpenWriteFile(const std::string& file,
                                                                 bool append) {
  CheckDirectory(file);
  return Open<std::ofstream>(file, append ? std::ios::app : std::ios::trunc);
}

std::unique_ptr<std::ofstream> CommonFunction::SafeOpenFile(std::string_view file) {
  const std::string path = ReplaceAll(file, "\\", "/");
  fs::remove(path);
  return SafeOpenWriteFile(path, false);
}

void CommonFunction::SafeCloseFile(std::unique_ptr<std::ofstream> stream, bool flush) {
  if (stream && flush && !stream->flush()) throw Error("cannot finish writing a file");
}

void CommonFunction::CheckDirectory(std::string_view file) {
  const std::size_t separator = file.find_last_of(kSeparators);
  if (separator == std::string_view::npos) {
    throw ArgumentError("the path has no folder: " + std::string(file));
  }
  if (separator > 0) fs::create_directories(file.substr(0, separator));
}

void CommonFunction::ClearDirectory(const std::string& directory) {
  if (fs::is_directory(directory)) fs::remove_all(directory);
}

std::string CommonFunction::GetFileName(std::string_view file) {
  return AfterLast(file, kSeparators);
}

std::string CommonFunction::GetExtension(std::string_view file) { return AfterLast(file, "."); }

}  // namespace rivelane
