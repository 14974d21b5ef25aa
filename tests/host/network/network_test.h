// The whole program beside a real server on loopback.
#pragma once

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "host/app.h"
#include "support/loopback_server.h"
#include "support/script_test.h"

namespace rivelane {

class NetworkTest : public ScriptTest {
 protected:
  using Peer = LoopbackServer::Peer;
  using Reply = LoopbackServer::Reply;
  using Request = LoopbackServer::Request;

  // Starts `body` as a script routine. It has the server's addresses in `http` and `ws`, and sets
  // `done` when it has ended.
  void Start(std::string_view body, std::source_location where = std::source_location::current()) {
    SetGlobal("http", server_.Url(""));
    SetGlobal("ws", server_.SocketUrl());
    Run(fmt::format("done = false Ostrand.App.StartCoroutine(function() "
                    "local ok, failure = xpcall(function() {} end, debug.traceback) "
                    "if not ok then LogError(failure) end done = true end)",
                    body),
        where);
  }

  // The same, to its end. The clock stands still meanwhile.
  void Await(std::string_view body, std::source_location where = std::source_location::current()) {
    Start(body, where);
    ASSERT_TRUE(StepUntil("done"));
  }

  [[nodiscard]] bool StepUntilRequests(std::size_t count) {
    return StepUntil([&] { return server_.Requests().size() >= count; });
  }

  void RestartScripts() {
    App::Close();
    Scene::Load("Main");
    Step(2);
  }

  LoopbackServer server_;
};

}  // namespace rivelane
