/*
 * Creates a uniquely named folder for temporary files, and deletes it with its contents on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

#include "base/errors.h"
#include "base/files.h"

namespace rivelane {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "rivelane-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the path is taken only afterwards.
  if (!mkdtemp(name.data())) throw Error("cannot create " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
  std::filesystem::path file = path_ / name;
  ReplaceFile(file, content);
  return file;
}

}  // namespace rivelane
