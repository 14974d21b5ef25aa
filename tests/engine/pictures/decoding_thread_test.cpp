/*
 * Checks the promises that DecodingThread makes to its callers: answers come on the main thread
 * and in the order asked, except that a dropped request is answered early with no picture. The
 * callbacks append a width to a local vector, 0 standing for no picture, so the order of the
 * vector is the order of the answers. They run while PumpUntil pumps the main thread.
 */
#include "engine/pictures/decoding_thread.h"

#include <gmock/gmock.h>

#include "base/main_thread.h"
#include "engine/pictures/texture.h"
#include "support/main_thread_pump.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

std::shared_ptr<const std::string> FileOf(ByteView bytes) {
  return std::make_shared<const std::string>(AsText(bytes));
}

TEST(DecodingThread, AnswersOnTheMainThreadInTheOrderAsked) {
  const std::vector files = {
      FileOf(Texture(3, 1).EncodeToPNG()), FileOf(AsBytes("not a picture")),
      FileOf(ProgressiveJpeg(64, 2'000)),  FileOf(Quarters(16)->EncodeToJPG(90)),
      FileOf(ProgressiveJpeg(4'096, 1)),
  };
  std::vector<int> widths;
  for (const auto& file : files) {
    DecodingThread::Decode(file, [&](const Shared<Texture>& picture) {
      EXPECT_TRUE(MainThread::IsCurrent());
      widths.push_back(picture ? picture->Width() : 0);
    });
  }
  // Nothing has been pumped yet, so even a file that fails at once must not be answered from
  // inside Decode.
  EXPECT_THAT(widths, testing::IsEmpty());
  PumpUntil([&] { return widths.size() == files.size(); });
  EXPECT_THAT(widths, testing::ElementsAre(3, 0, 0, 16, 4'096));
}

// A file behind a slow one is surely still waiting when it is dropped.
TEST(DecodingThread, ADroppedFileIsAnsweredWithNoPictureWithoutWaitingItsTurn) {
  std::vector<int> widths;
  const auto note = [&](const Shared<Texture>& picture) {
    widths.push_back(picture ? picture->Width() : 0);
  };
  const DecodingThread::Ticket slow =
      DecodingThread::Decode(FileOf(ProgressiveJpeg(4'096, 100)), note);
  const DecodingThread::Ticket dropped =
      DecodingThread::Decode(FileOf(Texture(3, 1).EncodeToPNG()), note);
  DecodingThread::Drop(dropped);
  // A second drop of the same ticket must not bring a second answer.
  DecodingThread::Drop(dropped);
  PumpUntil([&] { return widths.size() == 2; });
  // The slow file has been answered by now, so this drops a ticket that is already finished.
  DecodingThread::Drop(slow);
  EXPECT_THAT(widths, testing::ElementsAre(0, 4'096));
}

}  // namespace
}  // namespace rivelane
