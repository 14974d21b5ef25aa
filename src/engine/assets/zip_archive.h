// A zip held in memory, whose files are unpacked one at a time and never to disk. It may come from
// anywhere, so nothing that it says about itself is trusted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace rivelane {

// Failures are FormatErrors that name the archive. One thread at a time.
class ZipArchive {
 public:
  // Unpacked, in bytes.
  static constexpr std::uint64_t kMaxFileSize = 64 << 20;
  static constexpr std::uint64_t kMaxTotalSize = 512 << 20;

  // Refuses a zip that is damaged or too large, or that has a name leading out of it.
  ZipArchive(std::string content, std::string name);

  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::string& Name() const { return name_; }

  // The paths of its files, sorted. Folders are not listed.
  std::vector<std::string> Paths() const;
  bool Has(std::string_view path) const { return files_.contains(path); }

  // Throws unless the file is there and unpacks to its stated size and checksum.
  std::string Read(std::string_view path) const;

 private:
  struct File {
    std::uint64_t index;
    std::uint64_t size;
  };

  void Open();
  void ListFiles();
  [[noreturn]] void Fail(std::string_view problem) const;

  const std::string name_;
  const std::string content_;  // The library reads it in place.
  std::unique_ptr<zip, void (*)(zip*)> zip_;
  std::map<std::string, File, std::less<>> files_;
};

}  // namespace rivelane
