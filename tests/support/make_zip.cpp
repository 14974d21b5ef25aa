/*
 * Builds a zip archive in memory with libzip and returns its bytes. MakeZip owns a growable buffer
 * source, Pack writes the archive into it and closes it, and only then is the buffer measured and
 * read back. A libzip step that fails is thrown as an Error.
 */
#include "support/make_zip.h"

#include <ctime>
#include <utility>

#include <zip.h>

#include "base/errors.h"
#include "base/scope_exit.h"

namespace rivelane {
namespace {

// Any will do, so long as the same files always give the same bytes.
constexpr std::time_t kFileTime = 1'700'000'000;

void Require(bool succeeded) {
  if (!succeeded) throw Error("cannot make a zip");
}

void Pack(const std::map<std::string, std::string>& files, zip_source_t* output) {
  zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, nullptr);
  Require(archive != nullptr);
  zip_source_keep(output);  // The archive frees its source, and the caller has yet to read it.
  const ScopeExit discarding([&archive] { zip_discard(archive); });

  for (const auto& [path, content] : files) {
    // The final 0 leaves the bytes owned by `files`. They are read when the archive is closed, so
    // the map must live until then.
    zip_source_t* const source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // A successful add hands the source to the archive, so it is freed here only on failure.
    if (index < 0) zip_source_free(source);
    Require(index >= 0 && zip_file_set_mtime(archive, index, kFileTime, 0) == 0);
  }
  Require(zip_close(archive) == 0);
  // A successful close has freed the archive, so the guard must find null here. After a failed
  // close it still has the archive to discard.
  archive = nullptr;
}

}  // namespace

std::string MakeZip(const std::map<std::string, std::string>& files) {
  zip_source_t* const output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  Require(output != nullptr);
  const ScopeExit freeing([output] { zip_source_free(output); });
  Pack(files, output);

  zip_stat_t packed;
  Require(zip_source_stat(output, &packed) == 0 && zip_source_open(output) == 0);
  std::string content(packed.size, '\0');
  // A failed read gives -1, which std::cmp_equal does not turn into a huge unsigned number.
  Require(std::cmp_equal(zip_source_read(output, content.data(), content.size()), content.size()));
  return content;
}

}  // namespace rivelane
