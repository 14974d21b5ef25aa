/*
 * Checks listing, reading and refusing of zip archives held in memory. MakeZip builds a sound
 * archive, and the tests then damage it or change the sizes it states. Bad paths and stated sizes
 * are refused on construction, but wrong contents only by Read.
 */
#include "engine/assets/zip_archive.h"

#include <cstring>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "support/make_zip.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The zip with every file claiming to unpack to `size` bytes.
std::string WithStatedSize(std::string zip, std::uint32_t size) {
  // Marks an entry of the zip's central directory, where the unpacked size stands 24 bytes in. The
  // contents stay as they were, so statement and data disagree.
  constexpr std::string_view kDirectoryEntry = "PK\1\2";
  constexpr std::size_t kSizeOffset = 24;
  for (auto at = zip.find(kDirectoryEntry); at != zip.npos;
       at = zip.find(kDirectoryEntry, at + 1)) {
    std::memcpy(&zip[at + kSizeOffset], &size, sizeof size);
  }
  return zip;
}

TEST(ZipArchive, ListsAndReadsItsFiles) {
  const std::string large(100'000, 'x');
  const ZipArchive zip(MakeZip({{"b/", ""}, {"b/카드.txt", large}, {"a", ""}}), "cards");

  // The entry "b/" is a folder, so it is not listed, and reading "b" is an error.
  EXPECT_THAT(zip.Paths(), ElementsAre("a", "b/카드.txt"));
  EXPECT_EQ(zip.Read("b/카드.txt"), large);
  EXPECT_EQ(zip.Read("a"), "");
  EXPECT_THROW(zip.Read("b"), FormatError);
}

TEST(ZipArchive, RefusesWhatIsDamagedOversizedOrLeadsOutside) {
  const std::string sound = MakeZip({{"a", "text"}});
  std::map<std::string, std::string> nine_files;
  // Nine files at exactly the limit for one file each pass that check, so only the check of their
  // sum can refuse them.
  for (char name = '1'; name <= '9'; ++name) nine_files[{name}] = "text";

  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {"<html>Not found</html>", "Not a zip"},
      {sound.substr(0, sound.size() - 10), "Not a zip"},
      {MakeZip({{"../a", ""}}), "leads out"},
      {MakeZip({{"/etc/a", ""}}), "leads out"},
      {MakeZip({{"a\\..\\..\\b", ""}}), "leads out"},
      {WithStatedSize(sound, ZipArchive::kMaxFileSize + 1), "a is too large"},
      {WithStatedSize(MakeZip(nine_files), ZipArchive::kMaxFileSize), "too large together"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { ZipArchive(bad.first, "cards"); },
                ThrowsMessage<FormatError>(AllOf(HasSubstr("cards: "), HasSubstr(bad.second))));
  }
}

TEST(ZipArchive, AFileMustMatchItsStatedSizeAndChecksum) {
  const std::string packed = MakeZip({{"a", std::string(100'000, 'x')}});
  std::string altered = MakeZip({{"a", "stored"}});
  // Changes one byte of the content and keeps its length, so only the checksum can tell.
  altered[altered.find("stored")] = 'S';

  // The first two state too little and too much for 100,000 bytes. Construction accepts all three,
  // as nothing has been unpacked yet.
  for (const auto& bad : {WithStatedSize(packed, 10), WithStatedSize(packed, 200'000), altered}) {
    const ZipArchive zip(bad, "cards");
    EXPECT_THAT([&] { zip.Read("a"); }, ThrowsMessage<FormatError>(HasSubstr("cards: a")));
  }
}

}  // namespace
}  // namespace rivelane
