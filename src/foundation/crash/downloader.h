// The crash reporter's transport: posts a form from a thread of its own, and calls back there.
#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

class Downloader final : public Behaviour {
 public:
  static constexpr const char* NAME = "DOWNLOADER";
  // For a post, from first to last.
  static constexpr std::chrono::milliseconds kPostTimeOut{15'000};

  struct HttpParam {
    std::string m_key;
    std::string m_value;
  };

  // Keys and values go out as they are: whoever adds one escapes it.
  struct HttpParamList {
    void Add(std::string key, std::string value);
    // "key=value&" for each, in order.
    std::string GetParamString() const;

    std::vector<HttpParam> params;
  };

  struct RequestSet;
  // After a failure, which includes one in the callback itself, `obj` is empty.
  using delReturnSet = std::function<void(bool success, const RequestSet&, const std::any& obj)>;

  // One request. Destroying it gives the request up, and waits only for its callback to return.
  struct RequestSet {
    std::string m_url;
    std::optional<HttpParamList> param;  // Without a form, the request is a GET.
    delReturnSet delReturn;
    std::any obj;

    std::atomic<std::int64_t> m_downloadSize = 0;
    std::atomic<bool> m_success = false;
    std::atomic<int> m_status = 0;  // Of the last answer; 0 if none came.
    // After a failure, what it was in words for the log: "status 404", "no answer within 15 s".
    // Set before the callback is called, on its thread.
    std::string m_failure;
    std::atomic<bool> m_complete = false;
    std::string m_result;  // The answer's body, once complete.

    std::jthread worker;  // Last, so that it ends before the rest is gone.
  };

  // Made on first use, on an object that survives scene loads. Main thread only.
  static Ref<Downloader> Get();
  static void Destroy();

  // Any thread. A success is an answer of 2xx from a server that the whole form reached.
  [[nodiscard]] static std::unique_ptr<RequestSet> DownloadWebAsync(
      std::string url, delReturnSet on_end, std::optional<HttpParamList> form, std::any obj,
      std::chrono::milliseconds time_out = kPostTimeOut);

 private:
  void OnCreate() override;

  static inline Ref<Downloader> s_instance;
};

}  // namespace rivelane
