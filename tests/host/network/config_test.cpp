/*
 * Runs the two-step configuration download against a local server. The first file names a start-up
 * file, and the second, a gzipped Lua script, returns the table of addresses. Each test sets the
 * server's answers, lets Download run to its end, and then reads the shared fields of Config and
 * the log. Those fields outlive a download, so tests also check that a new attempt replaces what
 * an earlier one left.
 */
#include "host/network/config.h"

#include "base/date_time.h"
#include "base/settings.h"
#include "base/strings.h"
#include "engine/routines/coroutine.h"
#include "host/network/network_test.h"
#include "support/gzipped.h"

namespace rivelane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kConfigPath = "/Rivelane2.0_ConfigFiles/Config_3110.json";
constexpr const char* kCommonOnly = "{Common = {StartUp = 'live'}}";

class ConfigTest : public NetworkTest {
 protected:
  // What the first file holds is the scripts' business, so here it is a table in Lua.
  ConfigTest() {
    // The stub evaluates the served text as a Lua expression, so a body of "nil" makes Load return
    // nil. It must exist before the first download.
    Run("Config = {Load = function(text) return load('return ' .. text)() end}");
    UseHost(server_.Url());
  }

  static void UseHost(const std::string& url) {
    // The doubled braces are literal ones for fmt. Merging again replaces the host, which a later
    // test uses to change servers midway.
    Settings::Merge(fmt::format(R"({{"config_host": "{}"}})", url), "the test");
  }

  void ServeStartUp(std::string_view name, Reply reply) {
    server_.Serve(fmt::format("/Rivelane2.0_ConfigFiles/startup_{}.vqm", name), std::move(reply));
  }

  // The routine reports through Config.Error and not through a result, so the field is read once
  // the routine has ended.
  Config::ErrorType Download() {
    Await("coroutine.yield(Ostrand.Config.Download())");
    return Run("return Ostrand.Config.Error").As<Config::ErrorType>();
  }
};

TEST_F(ConfigTest, CopiesTheAddressesAndAsksForBothFilesWithTheSameTicks) {
  server_.Serve(kConfigPath, {.body = kCommonOnly});
  ServeStartUp("live", {.body = Gzipped(R"(return {WebServer = "w", SocketServer = "s",
      AssetBundle = "a", Privacy = "p", Terms = "t", ServerType = "L"})")});
  // Leftovers of an earlier download: the address must vanish, since the new file does not give
  // it, and the error must be reset.
  Run("Ostrand.Config.MarketUrl = 'old' Ostrand.Config.Error = Ostrand.Config.ErrorType.TimedOut");

  const std::int64_t before = DateTime::Now().Ticks();
  EXPECT_EQ(Download(), Config::ErrorType::None);
  Run(R"(
    expect(Ostrand.Config, {WebServerUrl = "w", SocketServerUrl = "s", AssetBundleRootUrl = "a",
                            PrivacyUrl = "p", TermsUrl = "t", ServerType = "L", CashbackName = ""})
    expect(Ostrand.Config.MarketUrl, nil)
  )");
  const auto requests = server_.Requests();
  // The query of both requests is the same number, so the time is taken once per download. It may
  // not lie before the download began.
  const std::string_view ticks = Split(requests.at(0).target, "?").at(1);
  EXPECT_GE(ParseNumber<std::int64_t>(ticks), before);
  EXPECT_EQ(Split(requests.at(1).target, "?").at(1), ticks);
  EXPECT_NE(requests[0].connection, requests[1].connection);
}

// The key is the whole text "3.13.2". The second row nests the numbers instead, as a lookup that
// splits at the dots would find them, and must fall back to Common. In the third, the name comes
// through a metatable and is a number, which serves as the text "42".
TEST_F(ConfigTest, TakesTheEntryOfThisVersionBeforeTheCommonOne) {
  const std::pair<const char*, std::string> cases[] = {
      {"{['3.13.2'] = {StartUp = 'own'}, Common = {StartUp = 'live'}}", "own"},
      {"{['3'] = {['13'] = {['2'] = {StartUp = 'own'}}}, Common = {StartUp = 'live'}}", "live"},
      {"{Common = setmetatable({}, {__index = {StartUp = 42}})}", "42"},
  };
  for (const auto& [config, name] : cases) {
    server_.Serve(kConfigPath, {.body = config});
    ServeStartUp(name, {.body = Gzipped("return {ServerType = '" + name + "'}")});
    EXPECT_EQ(Download(), Config::ErrorType::None);
    EXPECT_EQ(Config::ServerType, name);
  }
}

TEST_F(ConfigTest, EveryFailureIsLoggedAndTheNextAttemptWorks) {
  const Reply good_config = {.body = kCommonOnly};
  const Reply good_start_up = {.body = Gzipped("return {}")};
  // The dumped function would return a proper table, so it is refused for being bytecode and for
  // nothing else.
  const auto bytecode = Run("return string.dump(function() return {} end)").As<std::string>();
  const struct {
    Reply config, start_up;
    const char* line;
  } cases[] = {
      {{404}, good_start_up, "Config download error! : Not Found"},
      {{.body = "nil"}, good_start_up, "gave no table"},
      {{.body = "{Other = {}}"}, good_start_up, "no entry for this version"},
      {{.body = "{Common = {}}"}, good_start_up, "names no start-up file"},
      {good_config, {503}, "Config download error! : Service Unavailable"},
      {good_config, {.body = "return {}"}, "FormatError"},
      {good_config, {.body = Gzipped("error('oh')")}, "start-up file gave no table"},
      {good_config, {.body = Gzipped(bytecode)}, "binary chunk"},
      {good_config, {.body = Gzipped("return {Terms = {}}")}, "InvalidCastError"},
  };
  for (const auto& [config, start_up, line] : cases) {
    server_.Serve(kConfigPath, config);
    ServeStartUp("live", start_up);
    EXPECT_EQ(Download(), Config::ErrorType::Error) << line;
    EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr(line)));
  }
  // The last row left a good first file on the server, so a good start-up file is enough for
  // success.
  ServeStartUp("live", good_start_up);
  EXPECT_EQ(Download(), Config::ErrorType::None);
}

// The start-up file fails as the first one does: the line says why, and a time-out is a time-out.
TEST_F(ConfigTest, AFailedStartUpFileSaysWhy) {
  // Written this way the address no longer counts as loopback, so the redirect to it is refused
  // although it leads back to the same server.
  const std::string outside = ReplaceAll(server_.Url(), "127.0.0.1", "0.0.0.0");
  server_.Hold("/Rivelane2.0_ConfigFiles/startup_silent.vqm");
  ServeStartUp("moved", {302, "", {{"Location", outside + "elsewhere"}}});
  const struct {
    const char* name;  // In Lua.
    Config::ErrorType error;
    const char* line;
  } cases[] = {
      {"silent", Config::ErrorType::TimedOut, "Config download TimedOut!"},
      {"moved", Config::ErrorType::Error, "Config download error! : refused to download from "},
      {R"(a\0b)", Config::ErrorType::Error, "Config download error! : not an address"},
      {R"(a\r\nb)", Config::ErrorType::Error, "Config download error! : not an address"},
  };
  for (const auto& [name, error, line] : cases) {
    server_.Serve(kConfigPath, {.body = fmt::format("{{Common = {{StartUp = '{}'}}}}", name)});
    // Started directly to pass a short limit, which keeps the wait for the silent server brief.
    const Shared<Coroutine> download = App::StartCoroutine(Config::Download(200ms));
    ASSERT_TRUE(StepUntil([&] { return !download->IsRunning(); })) << name;
    EXPECT_EQ(Config::Error, error) << name;
    // Exactly one line per failure: a failing second file must not be reported again as a failure
    // of the whole.
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(HasSubstr(line))) << name;
  }
}

TEST_F(ConfigTest, RunsNothingThatCameOverPlainHttpFromOutside) {
  // This address reaches our server without being a loopback one.
  const std::string outside = ReplaceAll(server_.Url(), "127.0.0.1", "0.0.0.0");
  server_.Serve(kConfigPath, {.body = kCommonOnly});
  server_.Serve("/planted", {.body = Gzipped("planted = true return {}")});
  // Here the first file comes from loopback and only the redirect leads outside. After UseHost
  // below, the very first request is already an outside one.
  ServeStartUp("live", {302, "", {{"Location", outside + "planted"}}});

  EXPECT_EQ(Download(), Config::ErrorType::Error);
  UseHost(outside);
  EXPECT_EQ(Download(), Config::ErrorType::Error);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("Config download error! : ", "without HTTPS"));
  // The start-up script would have set this global, so nil shows that it never ran.
  Run("expect(planted, nil)");
}

}  // namespace
}  // namespace rivelane
