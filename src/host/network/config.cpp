#include "host/network/config.h"

#include <functional>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/settings.h"
#include "foundation/compression/gzip.h"
#include "foundation/debug.h"
#include "host/lua.h"
#include "host/network/web_request.h"
#include "host/version.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

using reflect::Table;

constexpr std::string_view kFolder = "Rivelane2.0_ConfigFiles";
constexpr std::string_view kConfigFile = "Config_3110.json";
constexpr std::string_view kErrorPrefix = "Config download error! : ";

constexpr std::pair<std::string_view, Config::Text*> kStartUpEntries[] = {
    {"WebServer", &Config::WebServerUrl},
    {"SocketServer", &Config::SocketServerUrl},
    {"AssetBundle", &Config::AssetBundleRootUrl},
    {"Privacy", &Config::PrivacyUrl},
    {"Terms", &Config::TermsUrl},
    {"Market", &Config::MarketUrl},
    {"ServerType", &Config::ServerType},
};

// The ticks in the query get past any cache on the way.
Shared<WebRequest> RequestFor(std::string_view file, std::int64_t ticks) {
  std::string host = Settings::GetText("config_host");
  if (!host.ends_with('/')) host += '/';
  return WebRequest::ForDownload(fmt::format("{}{}/{}?{}", host, kFolder, file, ticks));
}

void Fail(const std::string& line, Config::ErrorType kind = Config::ErrorType::Error,
          CallSite site = CallSite::Here()) {
  Debug::LogError(line, site);
  Config::Error = kind;
}

// Gives a successful answer to `use`. Anything else, and whatever `use` throws, fails the download;
// both requests of it fail alike.
bool WithAnswer(const HttpResult& result, const std::function<void(const HttpResponse&)>& use) {
  if (result.state == HttpState::TimedOut) {
    Fail("Config download TimedOut!", Config::ErrorType::TimedOut);
    return false;
  }
  if (!result.response || !result.response->IsSuccess()) {
    std::string reason;  // Empty when there is none.
    if (result.response) {
      reason = result.response->message;
    } else if (result.failure) {
      reason = result.failure->what();
    }
    Fail(fmt::format("{}{}", kErrorPrefix, reason));
    return false;
  }
  try {
    use(*result.response);
    return true;
  } catch (const std::exception& error) {
    Debug::LogError(error);
    Config::Error = Config::ErrorType::Error;
    return false;
  }
}

Shared<Table> RequireTable(const Value& value, std::string_view complaint) {
  if (value.GetKind() != reflect::Kind::Table) throw FormatError(std::string(complaint));
  return value.As<Shared<Table>>();
}

std::string StartUpFileNamedBy(const std::string& json) {
  const auto table = RequireTable(Lua::Call("Config.Load", json), "Config.Load gave no table");
  Value entry = table->RawGet(CurrentBundleVersion::version);
  if (entry.IsNil()) entry = table->RawGet("Common");

  const Value name =
      RequireTable(entry, "the configuration has no entry for this version")->Get("StartUp");
  if (name.IsNil()) throw FormatError("the configuration names no start-up file");
  return fmt::format("startup_{}.vqm", reflect::ToText(name));
}

void RunStartUpFile(const HttpResponse& file) {
  const auto table = RequireTable(Lua::LoadString(GZip::Decompress(ToBytes(file.body))),
                                  "the start-up file gave no table");
  for (const auto& [key, field] : kStartUpEntries) *field = table->Get(key).As<Config::Text>();
}

}  // namespace

Routine Config::Download(std::chrono::milliseconds time_out) {
  Error = ErrorType::None;
  const std::int64_t ticks = DateTime::Now().Ticks();

  const Shared<WebRequest> config = RequestFor(kConfigFile, ticks);
  config->options.keep_alive = false;
  config->options.timeout = time_out;
  co_yield config;

  Shared<WebRequest> start_up;
  const auto ask_for_start_up = [&](const HttpResponse& file) {
    start_up = RequestFor(StartUpFileNamedBy(BodyText(file)), ticks);
    start_up->options.timeout = time_out;
  };
  if (!WithAnswer(config->Result(), ask_for_start_up)) co_return;
  co_yield start_up;
  WithAnswer(start_up->Result(), RunStartUpFile);
}

}  // namespace rivelane
