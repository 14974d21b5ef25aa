/*
 * Runs requests as HttpClient jobs in two ways. On the main thread, Send answers from the cache or
 * starts a job, and either way the result is posted to End, which records it, updates the cache
 * and calls the callback. Abort cancels the job and takes the same posted path. SendAndWait
 * instead blocks its caller on a Mailbox that the job's callbacks fill from the client's thread.
 */
#include "net/http_request.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "base/main_thread.h"
#include "base/scope_exit.h"
#include "net/http_cache.h"
#include "net/http_client.h"

namespace rivelane {
namespace {

bool UsesCache(const HttpOptions& options) {
  // What the cache holds may have come by a road that `secure_only` would not take.
  return options.use_cache && !options.body && !options.secure_only && HttpCache::IsEnabled();
}

// What the client's thread leaves for a worker that waits.
struct Mailbox {
  std::mutex mutex;
  std::condition_variable_any changed;
  std::int64_t received = 0;
  std::optional<HttpResult> result;
};

}  // namespace

HttpRequest::~HttpRequest() {
  if (job_) HttpClient::Cancel(*job_);
}

void HttpRequest::Send(std::function<void()> on_end) {
  if (State() != HttpState::Initial) return;
  result_.state = HttpState::Processing;
  on_end_ = std::move(on_end);

  HttpOptions asked = options;
  if (UsesCache(options)) {
    if (const auto fresh = HttpCache::FindFresh(options.url)) {
      return EndOnMainThread()({HttpState::Finished, fresh});
    }
    // A copy that is no longer fresh still helps: its validators let the server answer 304, and
    // End then puts this copy in place of that answer.
    held_ = HttpCache::Find(options.url);
    if (held_) asked.headers.merge(HttpCache::Validators(*held_));
  }

  const auto note_progress = [progress = progress_](std::int64_t received, std::int64_t expected) {
    progress->expected = expected;
    progress->received = received;
  };
  job_ = std::make_shared<HttpJob>(std::move(asked), note_progress, EndOnMainThread());
  HttpClient::Start(job_);
}

void HttpRequest::Abort() {
  if (HasEnded()) return;
  if (job_) HttpClient::Cancel(*std::exchange(job_, nullptr));
  // Set before End is posted, so that a result already on its way finds the request ended and
  // cannot replace Aborted.
  result_.state = HttpState::Aborted;
  EndOnMainThread()(result_);
}

float HttpRequest::Progress() const {
  if (State() == HttpState::Finished) return 1;
  const auto expected = static_cast<float>(Expected());
  // 300 of 1200 bytes gives 0.25; while the size is unknown, the answer is 0 and nothing is
  // divided.
  return expected > 0 ? std::min(static_cast<float>(Received()) / expected, 1.0f) : 0;
}

std::function<void(HttpResult)> HttpRequest::EndOnMainThread() {
  return [weak = weak_from_this()](HttpResult result) {
    MainThread::Post([weak, result = std::move(result)] {
      if (const auto self = weak.lock()) self->End(result);
    });
  };
}

void HttpRequest::End(HttpResult result) {
  if (!HasEnded()) result_ = std::move(result);
  // Null after a fresh cache hit or an abort, so neither is stored.
  const auto job = std::exchange(job_, nullptr);
  if (job && result_.response && UsesCache(job->options)) {
    if (held_ && result_.response->status == HttpResponse::kNotModified) result_.response = held_;
    HttpCache::Store(job->options.url, result_.response);
  }
  // Taken out before the call: if Abort crosses with a posted result, End runs twice and the
  // second run finds no callback.
  if (const auto on_end = std::exchange(on_end_, nullptr)) on_end();
}

HttpResult SendAndWait(HttpOptions options, std::stop_token stop,
                       const std::function<void(std::int64_t)>& on_progress) {
  const auto box = std::make_shared<Mailbox>();
  const auto job = std::make_shared<HttpJob>(
      std::move(options),
      [box](std::int64_t received, std::int64_t) {
        const std::scoped_lock lock(box->mutex);
        box->received = received;
        box->changed.notify_one();
      },
      [box](HttpResult result) {
        const std::scoped_lock lock(box->mutex);
        box->result = std::move(result);
        box->changed.notify_one();
      });
  HttpClient::Start(job);
  const ScopeExit give_up([&] { HttpClient::Cancel(*job); });

  for (std::int64_t told = 0;;) {
    std::unique_lock lock(box->mutex);
    if (!box->changed.wait(lock, stop, [&] { return box->result || box->received != told; })) {
      return {HttpState::Aborted};
    }
    // Progress goes before the result: if 10 bytes were told and 30 have come, 30 is reported
    // first, and the next round returns.
    if (box->received == told) return *box->result;
    told = box->received;
    // The client's thread needs this lock to deliver, so a slow callback must not hold it.
    lock.unlock();
    if (on_progress) on_progress(told);
  }
}

}  // namespace rivelane
