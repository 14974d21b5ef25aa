/*
 * Serves the whole example from one HTTP server: files, JSON calls and the game's socket. The
 * constructor sets up the routes; files are read and converted there once, while calls and frames
 * are answered as they come. The login, the lobby and the game share one account, so a token from
 * the first is what the second checks. A mutex guards the newest socket, which CutConnection cuts.
 */
#include "server/example_server.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/strings.h"
#include "engine/pictures/picture_files.h"
#include "server/hall_of_fame.h"
#include "support/gzipped.h"
#include "support/make_zip.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;
using Peer = LoopbackServer::Peer;

constexpr std::int64_t kWelcomeChips = 250'000;
constexpr int kBadRequest = 400;

std::string Zipped(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    if (is_regular_file(path)) files[path.lexically_relative(folder)] = ReadFile(path).value();
  }
  return MakeZip(files);
}

Json Lobby(const Player& player) {
  Json lobby = {{"money", player.money}, {"seasons", kPastSeasons}};
  for (int id = 1; const Room& room : kRooms) {
    lobby["rooms"].push_back({{"id", id++}, {"name", room.name}, {"big_blind", room.big_blind}});
  }
  return lobby;
}

}  // namespace

ExampleServer::ExampleServer(const fs::path& example)
    : account_({"Guest", PhotoUrl(Url(), "Guest"), kWelcomeChips}), game_(account_, Url()) {
  ServeFiles(example);
  ServeWebCalls();
  ServeGame();
}

void ExampleServer::CutConnection() {
  const std::scoped_lock lock(mutex_);
  newest_socket_.Cut();
}

void ExampleServer::ServeFiles(const fs::path& example) {
  const fs::path site = example / "site";
  // The port belongs to this run's server, so it goes into the script here and not in the file.
  const std::string startup =
      ReplaceAll(ReadFile(site / "startup.lua").value(), "$PORT", std::to_string(http_->Port()));
  http_->Serve("/Rivelane2.0_ConfigFiles/Config_3110.json",
               {.body = ReadFile(site / "config.json").value()});
  http_->Serve("/Rivelane2.0_ConfigFiles/startup_example.vqm", {.body = Gzipped(startup)});
  http_->Serve("/bundles/game", {.body = Zipped(example / "bundle")});

  for (const fs::path& photo : fs::directory_iterator(site / "photos")) {
    const Bytes png = EncodePng(RasteriseSvg(ReadFile(photo).value(), 2));
    http_->Serve(PhotoUrl("/", photo.stem().string()), {.body = std::string(AsText(png))});
  }
}

void ExampleServer::ServeWebCalls() {
  Answer("register", [](const Json&) -> Json {
    const Account::Keys keys = Account::Register();
    return {{"user_id", keys.user_id}, {"password", keys.password}};
  });
  Answer("login", [this](const Json& request) -> Json {
    const auto token = account_.LogIn({request.at("user_id"), request.at("password")});
    // Each inner Json is an array of a name and a value; the outer braces hold that one pair, and
    // so become an object with one member.
    return {token ? Json{"access_token", *token} : Json{"error", "wrong keys"}};
  });
  Answer("lobby", [this](const Json& request) -> Json {
    // A missing field or one of the wrong type throws, which Answer turns into status 400.
    if (!account_.Admits(request.at("user_id"), request.at("access_token").get<std::string>())) {
      return {{"error", "not logged in"}};
    }
    return Lobby(account_.player);
  });
  Answer("seasons", [site = Url()](const Json&) { return SeasonList(site); });
  Answer("ranking", [site = Url()](const Json& request) {
    return SeasonRanking(site, request.at("season_id"));
  });
}

void ExampleServer::ServeGame() {
  const auto remember = [this](const Peer& peer) {
    const std::scoped_lock lock(mutex_);
    // A newer connection takes the place of the one before, which can then no longer be cut from
    // here.
    newest_socket_ = peer;
  };
  const auto receive = [this](const Peer& peer, const std::string& frame) {
    // An exception from a frame costs that peer its connection, and goes no further.
    try {
      game_.Receive(peer, frame);
    } catch (const std::exception&) {
      peer.Close("unreadable request");
    }
  };
  http_->RouteSocket("/ws/game", {.on_open = remember, .on_binary = receive});
}

// The route outlives this function, so it holds copies of the name and the handler. Parsing and
// the handler share one try, so an exception from either gives the same reply.
void ExampleServer::Answer(const std::string& call, std::function<Json(const Json&)> answer) {
  http_->Route("/web/" + call, [call, answer](const auto& request) -> LoopbackServer::Reply {
    try {
      return {.body = answer(ParseJson(request.body, call)).dump()};
    } catch (const std::exception&) {
      return {.status = kBadRequest, .body = R"({"error": "unreadable request"})"};
    }
  });
}

}  // namespace rivelane
