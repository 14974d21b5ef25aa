/*
 * Runs the HTTP transfers on one network thread through a libcurl multi handle. Start queues a job
 * and wakes the loop; each Turn begins the queued jobs, drops cancelled ones, lets libcurl work,
 * finishes what has ended or is overdue, and then sleeps. The transfers are touched only by Turn
 * and its helpers, while other threads reach the loop through the locked queue, atomic values and
 * the wakeup.
 */
#include "net/http_client.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "base/immortal.h"
#include "net/http_transfer.h"
#include "net/network_thread.h"

namespace rivelane {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl wakes sooner for its own time-outs, and we wake it for new work.
constexpr std::chrono::milliseconds kIdleWait(60'000);

// Atomic because any thread may set it while Turn reads it. A change reaches libcurl at the next
// turn.
std::atomic<int> max_connections_per_server = 4;

class TransferLoop {
 public:
  TransferLoop() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw Error("cannot start the HTTP client");
  }

  void Add(std::shared_ptr<HttpJob> job) {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(job));
    Wake();
  }

  // libcurl allows this call from any thread. If no poll is running, the next one returns at once,
  // so work added in the middle of a turn does not wait.
  void Wake() { curl_multi_wakeup(multi_); }

  void Turn() {
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, long{max_connections_per_server});
    for (const auto& job : TakeArrivals()) Begin(job);
    // Comes after the arrivals, so a job cancelled while still queued is dropped in the same turn.
    // Finish is not called for these.
    std::erase_if(transfers_, [](const auto& entry) { return entry.second->IsCancelled(); });

    int unused = 0;
    curl_multi_perform(multi_, &unused);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &unused)) {
      // The extracted node lives until the end of this statement, so the transfer is out of the
      // map but still alive during Finish.
      transfers_.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. The clamp
    // turns a deadline that has just passed into no wait.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(EndOverdue() - Clock::now());
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp(wait, {}, kIdleWait).count()),
                    nullptr);
  }

 private:
  // Empties the queue under the lock, so that transfers begin without holding up Add.
  std::vector<std::shared_ptr<HttpJob>> TakeArrivals() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(arrivals_, {});
  }

  // Ends the transfers whose time is up, as libcurl would have if they had had a connection, and
  // gives when the next of the others will be.
  Clock::time_point EndOverdue() {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = now + kIdleWait;
    std::erase_if(transfers_, [&](const auto& entry) {
      HttpTransfer& transfer = *entry.second;
      if (transfer.Deadline() > now) {
        next = std::min(next, transfer.Deadline());
        return false;
      }
      transfer.Finish(CURLE_OPERATION_TIMEDOUT);
      return true;
    });
    return next;
  }

  void Begin(const std::shared_ptr<HttpJob>& job) {
    try {
      auto transfer = std::make_unique<HttpTransfer>(multi_, job);
      transfers_.emplace(transfer->Handle(), std::move(transfer));
    } catch (const Error& error) {
      // A job that could not begin still gets its on_end, on this thread.
      job->on_end({.state = HttpState::Error, .failure = error});
    }
  }

  CURLM* multi_ = nullptr;
  // Keyed by the easy handle, which is how libcurl's messages name a transfer.
  std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> transfers_;

  std::mutex mutex_;
  std::vector<std::shared_ptr<HttpJob>> arrivals_;
};

// The first call starts the thread. The loop is made before it because both of the thread's
// callbacks use it.
TransferLoop& RunningLoop() {
  static auto& loop = Immortal<TransferLoop>();
  static const NetworkThread thread([] { loop.Turn(); }, [] { loop.Wake(); });
  return loop;
}

}  // namespace

int HttpClient::MaxConnectionsPerServer() { return max_connections_per_server; }

void HttpClient::SetMaxConnectionsPerServer(int count) {
  // libcurl takes 0 to mean no limit.
  if (count < 1) throw OutOfRangeError("a server needs at least one connection");
  max_connections_per_server = count;
}

void HttpClient::Start(std::shared_ptr<HttpJob> job) { RunningLoop().Add(std::move(job)); }

void HttpClient::Cancel(HttpJob& job) {
  // Set before the wakeup, so the turn that it causes sees the flag.
  job.cancelled = true;
  RunningLoop().Wake();
}

}  // namespace rivelane
