/*
 * Checks number parsing, with its defaults and errors, and the file helpers, whose steps build on
 * one file in a temporary folder.
 */
#include "foundation/credentials/common_function.h"

#include <fstream>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

// Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
TEST(CommonFunction, ParsesWholeNumbersThenRoundsThenGivesTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {" 2147483647 ", 2147483647}, {"2.5", 2}, {"3.5", 4}, {"-1e3", -1000}, {"x", 7}, {"", 7}};
  for (const auto& [text, number] : cases) EXPECT_EQ(CommonFunction::GetS32(text, 7), number);
  EXPECT_EQ(CommonFunction::GetU64("18446744073709551615"), ~0ULL);
  // The 16-bit forms give 0 both for 32768, one past the range, and for a fraction, where the
  // wider forms throw or round.
  EXPECT_EQ(CommonFunction::GetS16("32768"), 0);
  EXPECT_EQ(CommonFunction::GetU16("2.5"), 0);

  EXPECT_THROW(CommonFunction::GetS32("2147483648"), OutOfRangeError);
  EXPECT_THROW(CommonFunction::GetU32("-1"), OutOfRangeError);
  EXPECT_THROW(CommonFunction::GetS64("9223372036854775808"), OutOfRangeError);
  EXPECT_THROW(CommonFunction::GetU64("nan"), OutOfRangeError);
}

TEST(CommonFunction, OpensFilesInFoldersThatItMakes) {
  const TempFolder folder;
  const std::string root = folder.Path();
  const std::string file = root + "/a/b/log.txt";
  EXPECT_EQ(CommonFunction::SafeOpenReadFile(file), nullptr);

  *CommonFunction::SafeOpenWriteFile(file, false) << "old";
  // Backslashes work as separators. The stream writes from the start of the file, so "new"
  // replaces "old" and the append makes "newer".
  auto stream = CommonFunction::SafeOpenFile(root + "\\a\\b\\log.txt");
  *stream << "new";
  CommonFunction::SafeCloseFile(std::move(stream), true);
  *CommonFunction::SafeOpenWriteFile(file, true) << "er";
  EXPECT_EQ(CommonFunction::ReadAllByte(file), ToBytes("newer"));

  CommonFunction::ClearDirectory(root + "/a");
  EXPECT_EQ(CommonFunction::ReadAllByte(file), std::nullopt);
  // A path without a folder is refused.
  EXPECT_THROW(CommonFunction::CheckDirectory("log.txt"), ArgumentError);
  EXPECT_EQ(CommonFunction::GetFileName("/x\\y.z"), "y.z");
  // A name without a dot comes back whole.
  EXPECT_EQ(CommonFunction::GetExtension("plain"), "plain");
}

}  // namespace
}  // namespace rivelane
