// Frames from the game server into a Lua "Net.OnBinary", against a bare read loop on the same
// server. The aim is a ratio of 2 or less: half the bare rate.

#include <thread>

#include <fmt/format.h>

#include "bare_socket_reader.h"
#include "host/lua.h"
#include "ratio.h"
#include "running_program.h"
#include "support/loopback_server.h"

namespace rivelane {
namespace {

constexpr int kFrames = 10'000;
constexpr const char* kPath = "/ws/game";

// The pause stands for the wait between frames, and leaves the cores to the other two threads.
void StepUntil(std::string_view script_function) {
  do {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    RunningProgram::Get().Step();
  } while (!Lua::Call(script_function).IsTrue());
}

void SocketFrames(benchmark::State& state, std::size_t frame_size) {
  LoopbackServer server;
  server.RouteSocket(kPath, {.on_binary = [&](const LoopbackServer::Peer& peer, const auto&) {
                       for (int i = 0; i < kFrames; ++i)
                         peer.SendBinary(std::string(frame_size, 'x'));
                     }});

  RunningProgram::Get();
  Lua::DoString(fmt::format(R"lua(
    local missing = 0
    Net = {{OnBinary = function(data) missing = missing - #data end}}
    function Ask() missing = {} Ostrand.Socket.SendFromLua("more") end
    function HasAll() return missing == 0 end
    Ostrand.App.OnLuaInitialized()
    Ostrand.App.StartCoroutine(Ostrand.Socket.Open("{}"))
  )lua",
                            kFrames * frame_size, server.SocketUrl()));
  StepUntil("Ostrand.Socket.IsOpen");
  BareSocketReader bare(server.Port(), kPath);

  MeasureRatio(
      state,
      [&] {
        Lua::Call("Ask");
        StepUntil("HasAll");
      },
      [&] { bare.Exchange("more", kFrames); });
  Lua::Call("Ostrand.Socket.Close");
}

BENCHMARK_CAPTURE(SocketFrames, an_action, 64)->Iterations(21);
BENCHMARK_CAPTURE(SocketFrames, a_whole_table, 2048)->Iterations(21);

}  // namespace
}  // namespace rivelane
