/*
 * Opens a zip from memory with libzip, checks its list of files once and then unpacks single files
 * on request. The constructor runs Open and then ListFiles, which fills the index that the other
 * methods look things up in. Problems go through Fail, which throws, so an archive that fails a
 * check is never constructed.
 */
#include "engine/assets/zip_archive.h"

#include <utility>

#include <fmt/format.h>
#include <zip.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/scope_exit.h"

namespace rivelane {

ZipArchive::ZipArchive(std::string content, std::string name)
    : name_(std::move(name)), content_(std::move(content)), zip_(nullptr, zip_discard) {
  Open();
  ListFiles();
}

void ZipArchive::Open() {
  // The library would take it for an empty archive, but it is what a failed download looks like.
  if (content_.empty()) Fail("it is empty");

  zip_error_t error;
  zip_error_init(&error);
  // Runs after Fail has copied the message out of the error.
  const ScopeExit releasing([&error] { zip_error_fini(&error); });

  // The zero tells the library not to free the buffer, which content_ owns and must keep for as
  // long as the archive is open.
  zip_source_t* const source =
      zip_source_buffer_create(content_.data(), content_.size(), 0, &error);
  if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (zip_) return;
  // An archive that opens takes over the source; after a failure it is still ours to free.
  zip_source_free(source);
  Fail(zip_error_strerror(&error));
}

void ZipArchive::ListFiles() {
  std::uint64_t total_size = 0;
  const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip_.get(), index, ZIP_FL_ENC_RAW, &entry) != 0 || !entry.name) {
      Fail(zip_strerror(zip_.get()));
    }
    const std::string_view path = entry.name;
    if (path.ends_with('/')) continue;
    if (!StaysInside(path)) Fail(fmt::format("the name \"{}\" leads out of it", path));
    // Each size is bounded before it is added, so the sum cannot wrap around.
    if (entry.size > kMaxFileSize) Fail(fmt::format("{} is too large", path));
    total_size += entry.size;
    if (total_size > kMaxTotalSize) Fail("its files are too large together");
    // If a name occurs twice, the first entry is kept.
    files_.emplace(path, File{entry.index, entry.size});
  }
}

std::vector<std::string> ZipArchive::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(files_.size());
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

std::string ZipArchive::Read(std::string_view path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) Fail(fmt::format("it has no file {}", path));
  const auto [index, size] = found->second;

  // Opened by index, to get the very entry whose size was checked.
  zip_file_t* const file = zip_fopen_index(zip_.get(), index, 0);
  if (!file) Fail(fmt::format("{}: {}", path, zip_strerror(zip_.get())));
  const ScopeExit closing([file] { zip_fclose(file); });

  // The checksum is verified only by a read that finds the end.
  std::string content(size, '\0');
  char surplus = 0;
  // A failed read returns -1, which cmp_equal does not mistake for a huge unsigned size. The extra
  // byte must not exist, or the file is longer than stated.
  const bool whole = std::cmp_equal(zip_fread(file, content.data(), size), size) &&
                     zip_fread(file, &surplus, 1) == 0;
  if (!whole) Fail(fmt::format("{} is damaged", path));
  return content;
}

void ZipArchive::Fail(std::string_view problem) const {
  throw FormatError(fmt::format("{}: {}", name_, problem));
}

}  // namespace rivelane
