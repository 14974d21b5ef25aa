#include "host/network/texture_downloader.h"

#include "base/strings.h"
#include "engine/pictures/texture.h"
#include "host/network/network_test.h"
#include "support/certificate.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

std::string PngOfWidth(int width) { return std::string(AsText(Texture(width, 1).EncodeToPNG())); }

LoopbackServer::Reply RedirectTo(const std::string& url) {
  return {302, "moved", {{"Location", url}}};
}

class TextureDownloaderTest : public NetworkTest {
 protected:
  // `note` adds "name id width" to `told`, with 0 for no picture.
  void SetUp() override {
    WriteResource("Sprites/Common/Profile/Pictures/Userpic_777.png", PngOfWidth(7));
    server_.Serve("/photo", {.body = PngOfWidth(3)});
    server_.Hold("/held", [held = held_](const Peer& peer, const Request& request) {
      (*held)[request.target] = peer;
    });
    server_.Route("/release", [held = held_](const Request& request) {
      held->at(request.body).Answer({.body = PngOfWidth(5)});
      return Reply{};
    });
    Await(R"(
      Pictures, told = TextureDownloader, {}
      function note(url, id, picture)
        told[#told + 1] = ("%s %d %d"):format(url:match("[^/]*$"), id, picture and picture.width or 0)
      end
      Pictures.Initialize()
    )");
  }

  void Release(std::string_view target) {
    Await(fmt::format("coroutine.yield(Ostrand.HTTP.Post(http .. '/release', '{}'))", target));
  }

  // By target. Only the server's thread looks into it.
  const Shared<std::map<std::string, Peer>> held_ = MakeShared<std::map<std::string, Peer>>();
};

TEST_F(TextureDownloaderTest, AnswersBuiltInPicturesAtOnceAndBadAddressesNever) {
  Run(R"(
    for _, url in ipairs({"[Face=777]", "777", "[Face=none]", "", "no address"}) do
      expect(Pictures.Get(url, note), -1)
    end
    expect(Pictures.Get(nil, note), -1)
    Pictures.Cancel(nil)
    expect(told, {"[Face=777] -1 7", "777 -1 7", "[Face=none] -1 0"})

    Pictures.Add("mine", Pictures.Get("777"))
    Pictures.Add("mine", nil)
    expect(Pictures.Get("mine").width, 7)
    Pictures.Clear()
    expect(Pictures.Get("777"), nil)
  )");
}

TEST_F(TextureDownloaderTest, CallersShareOneDownloadAndThenTheCache) {
  Run(R"(
    expect(Pictures.Get(http .. "/photo", function() told[#told + 1] = "first" end), 1)
    expect(Pictures.Get(http .. "/photo", note), 1)
  )");
  ASSERT_TRUE(StepUntil("#told == 2"));
  Run(R"(
    expect(Pictures.Get(http .. "/photo", note), -1)
    expect(told, {"first", "photo 1 3", "photo -1 3"})
    expect(Bridge.Cache.GetFullResponse(Web.Request(http .. "/photo")).Status, 200)
    expect(Bridge.Cache.GetFullResponse(Web.Request(http .. "/other")), nil)
  )");
  EXPECT_EQ(server_.Requests().size(), 1);
}

// Scripts may run what a request brings, so the cache shows them only what came by a road that
// Web.Request itself would take.
TEST_F(TextureDownloaderTest, ScriptsSeeNoCachedBodyThatCameWithoutTls) {
  const Certificate certificate;
  certificate.Trust(folder_.Path() / "ca.pem");
  LoopbackServer secure(certificate);
  secure.Serve("/down", RedirectTo(server_.Url("/photo")));
  secure.Serve("/photo", {.body = PngOfWidth(3)});
  SetGlobal("secure", secure.Url(""));
  // This address reaches the server without being a loopback one.
  SetGlobal("outside", ReplaceAll(server_.Url("/photo"), "127.0.0.1", "0.0.0.0"));
  Run(R"(
    for _, url in ipairs({outside, secure .. "/down", secure .. "/photo"}) do Pictures.Get(url, note) end
  )");
  ASSERT_TRUE(StepUntil("#told == 3"));
  Run(R"(
    table.sort(told)
    expect(told, {"down 2 3", "photo 1 3", "photo 3 3"})
    expect(Bridge.Cache.GetFullResponse(Web.Request(outside)), nil)
    expect(Bridge.Cache.GetFullResponse(Web.Request(secure .. "/down")), nil)
    expect(Bridge.Cache.GetFullResponse(Web.Request(secure .. "/photo")).Status, 200)
  )");
}

TEST_F(TextureDownloaderTest, HoldsAtMost256MiBAndLetsGoFirstOfPicturesThatNothingShows) {
  const auto large = [] { return MakeShared<Texture>(4'096, 4'096); };  // 64 MiB each.
  TextureDownloader::Clear();  // Of the built-in picture that Initialize put there.
  Shared<Texture> shown = large();
  TextureDownloader::Add("shown", shown);
  for (const char* url : {"a", "b", "c"}) TextureDownloader::Add(url, large());
  const auto cached = [] {
    std::string urls;
    for (const char* url : {"shown", "a", "b", "c", "d", "e"}) {
      if (TextureDownloader::Get(url)) urls += url;
    }
    return urls;
  };
  EXPECT_EQ(cached(), "shownabc");

  // Asking counts as using, so "b" has waited longest of those that nothing else holds.
  TextureDownloader::Get("a");
  TextureDownloader::Get("c");
  TextureDownloader::Add("d", large());
  EXPECT_EQ(cached(), "shownacd");

  // Once each is shown somewhere, the one used longest ago goes from the cache, not from view.
  const std::vector held = {TextureDownloader::Get("a"), TextureDownloader::Get("c"),
                            TextureDownloader::Get("d")};
  TextureDownloader::Add("e", large());
  EXPECT_EQ(cached(), "acde");
  EXPECT_EQ(shown.use_count(), 1);
  Run("expect(Pictures.Get('shown'), nil)");
}

// While photos show, the cache holds little else but the built-in pictures.
TEST_F(TextureDownloaderTest, KeepsTheBuiltInPicturesWhateverPassesThrough) {
  Run("Pictures.Get('777', note)");
  std::vector<Shared<Texture>> shown;
  for (const char* url : {"a", "b", "c", "d", "e"}) {
    shown.push_back(MakeShared<Texture>(4'096, 4'096));  // 64 MiB each.
    TextureDownloader::Add(url, shown.back());
  }
  Run(R"(
    expect(Pictures.Get("a"), nil)
    expect(Pictures.Get("[Face=000]") ~= nil, true)
    expect(Pictures.Get("777").width, 7)
  )");
}

// Lua sees a picture as a small userdata, and would let those that scripts drop pile up.
TEST_F(TextureDownloaderTest, PicturesThatScriptsDropAreCollectedByTheirSize) {
  constexpr int kPictures = 40;  // 4 MiB each, all within the cache's bound.
  std::vector<std::weak_ptr<Texture>> given;
  for (int picture = 1; picture <= kPictures; ++picture) {
    const auto texture = MakeShared<Texture>(1'024, 1'024);
    given.push_back(texture);
    TextureDownloader::Add(fmt::format("p{}", picture), texture);
  }
  Run(fmt::format("for i = 1, {} do Pictures.Get('p' .. i, function() end) end", kPictures));
  TextureDownloader::Clear();
  EXPECT_LE(std::ranges::count_if(given, [](const auto& picture) { return !picture.expired(); }),
            2);
}

TEST_F(TextureDownloaderTest, AFailureIsNotCachedAndItsCallbackMayAskAgain) {
  server_.Serve("/garbage", {.body = "not a picture"});
  server_.Serve("/scans", {.body = std::string(AsText(ProgressiveJpeg(64, 2'000)))});
  for (const char* path : {"missing", "garbage", "scans"}) {
    SetGlobal("url", server_.Url() + path);
    Run("told = {} Pictures.Get(url, function(...) note(...) Pictures.Get(url, note) end)");
    ASSERT_TRUE(StepUntil("#told == 2"));
  }
  Run("expect(told, {'scans 5 0', 'scans 6 0'})");
}

TEST_F(TextureDownloaderTest, StartsOneAFrameAndRunsFourAtMost) {
  Run("for i = 1, 6 do expect(Pictures.Get(http .. '/held?' .. i, note), i) end");
  Step(2);
  // Still queued, so it is dropped without a word.
  Run("Pictures.Cancel(http .. '/held?3')");
  ASSERT_TRUE(StepUntilRequests(4));
  Step(10);
  Release("/held?2");
  ASSERT_TRUE(StepUntilRequests(6));

  Run("expect(told, {'held?2 2 5'})");
  const auto requests = server_.Requests();
  EXPECT_EQ(requests[4].target, "/release");
  EXPECT_EQ(requests[5].target, "/held?6");
}

// A body that has come is decoded for a while, which Cancel cannot stop. Until it is done, or
// dropped before its turn, it holds its place among the four.
TEST_F(TextureDownloaderTest, ACancelledBodyIsDroppedOrElseKeepsItsPlaceUntilDecoded) {
  // Each takes the decoder a quarter of a second or more, and the decoder takes one at a time.
  server_.Serve("/slow", {.body = std::string(AsText(ProgressiveJpeg(4'096, 100)))});
  Run(R"(
    -- When the first is answered, the decoder has just taken the second, and the third waits.
    Pictures.Get(http .. "/slow?1", function(...)
      note(...)
      Pictures.Cancel(http .. "/slow?2")
      Pictures.Cancel(http .. "/slow?3")
    end)
    for i = 2, 3 do Pictures.Get(http .. "/slow?" .. i, note) end
    for i = 1, 4 do Pictures.Get(http .. "/held?" .. i, note) end
  )");
  ASSERT_TRUE(StepUntil("#told == 2"));
  Run("expect(told, {'slow?1 1 4096', 'slow?3 3 0'})");
  ASSERT_TRUE(StepUntilRequests(6));
  Step(10);
  EXPECT_EQ(server_.Requests().size(), 6);

  ASSERT_TRUE(StepUntil("#told == 3"));
  Run("expect(told[3], 'slow?2 2 0')");
  ASSERT_TRUE(StepUntilRequests(7));
}

// Soft restarts would otherwise leave queued requests for the scripts that they closed, and a new
// picture would wait behind them all.
TEST_F(TextureDownloaderTest, ARestartedScriptsOldRequestsAreDroppedWhenTheirTurnComes) {
  Run("for i = 1, 6 do Pictures.Get(http .. '/held?' .. i, note) end");
  TextureDownloader::Get(server_.Url("/held?7"), [](auto&&...) {});
  Run("Pictures.Get(http .. '/held?8', nil)");
  ASSERT_TRUE(StepUntilRequests(4));
  RestartScripts();
  Await(R"(
    Pictures, told = TextureDownloader, {}
    Pictures.Initialize()
    expect(Pictures.Get(http .. "/held?9", function() end), 9)
  )");
  Release("/held?1");
  ASSERT_TRUE(StepUntilRequests(6));
  Release("/held?2");
  ASSERT_TRUE(StepUntilRequests(8));
  Release("/held?3");
  ASSERT_TRUE(StepUntilRequests(10));
  Step(10);
  std::vector<std::string> targets;
  for (const auto& request : server_.Requests()) targets.push_back(request.target);
  // The host's callback, and an empty one that only fills the cache, are waited for.
  EXPECT_THAT(targets,
              testing::ElementsAre("/held?1", "/held?2", "/held?3", "/held?4", "/release",
                                   "/held?7", "/release", "/held?8", "/release", "/held?9"));
}

TEST_F(TextureDownloaderTest, TheEndOfAForgottenDownloadLeavesANewerOneAlone) {
  Run("url = http .. '/held' Pictures.Get(url, note)");
  ASSERT_TRUE(StepUntilRequests(1));
  // A second pump takes its first step at once, so the newer one runs before the older has ended.
  Run("Pictures.Cancel(url) Pictures.Get(url, note) Pictures.Initialize() expect(told, {})");
  ASSERT_TRUE(StepUntilRequests(2));
  Step();
  Run("expect(told, {'held 1 0'}) expect(Pictures.Get(url, note), 2) Pictures.Clear()");

  Release("/held");
  ASSERT_TRUE(StepUntil("#told == 3"));
  Run("expect(told, {'held 1 0', 'held 2 5', 'held 2 5'}) expect(Pictures.Get(url).width, 5)");
}

}  // namespace
}  // namespace rivelane
