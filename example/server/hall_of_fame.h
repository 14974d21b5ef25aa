// The web server's two answers about past seasons, in which the house's players take turns to win.
#pragma once

#include <string>

#include "base/json.h"

namespace rivelane {

// As YYYYMM, newest first.
constexpr int kPastSeasons[] = {202503, 202502, 202501, 202412, 202411, 202410, 202409, 202408};

// `site` is where the photos are.
Json SeasonList(const std::string& site);
Json SeasonRanking(const std::string& site, int season);

}  // namespace rivelane
