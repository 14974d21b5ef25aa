// The remote configuration: where the servers, the bundles and the legal pages are. It outlives a
// restart of the scripts. Main thread only.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "net/time_outs.h"

namespace rivelane {

class Config {
 public:
  enum class ErrorType { None = 0, TimedOut = 1, Error = 2 };
  using Text = std::optional<std::string>;

  // One attempt. It fetches two files from the setting `config_host`: a JSON file, which the
  // scripts' "Config.Load" parses, and the start-up chunk that it names for this version.
  static Routine Download() { return Download(kRequestTimeout); }
  // The same, with each request given `time_out` of real time.
  static Routine Download(std::chrono::milliseconds time_out);

  // How the last download went; None while one runs.
  static inline ErrorType Error = ErrorType::None;

  // From the table that the start-up chunk gives.
  static inline Text WebServerUrl;
  static inline Text SocketServerUrl;
  static inline Text AssetBundleRootUrl;
  static inline Text PrivacyUrl;
  static inline Text TermsUrl;
  static inline Text MarketUrl;
  static inline Text ServerType;

  // The scripts' own.
  static inline Text AssetBundleTextRootUrl;
  static inline Text CashbackName = "";
};

}  // namespace rivelane
