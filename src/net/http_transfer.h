// One request in libcurl's hands. Only the HTTP client's thread sees it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include <curl/curl.h>

#include "net/http_client.h"
#include "net/uri.h"

namespace rivelane {

class HttpTransfer {
 public:
  // Joins `multi` for as long as it lives. Throws if the job's address is not one to follow.
  HttpTransfer(CURLM* multi, std::shared_ptr<HttpJob> job);
  ~HttpTransfer();

  CURL* Handle() const { return easy_.get(); }
  bool IsCancelled() const { return job_->cancelled; }

  // When the job's time limit runs out, counted from its arrival: libcurl keeps none for a
  // transfer that waits for one of its server's connections.
  std::chrono::steady_clock::time_point Deadline() const { return deadline_; }

  // Tells the job how it ended.
  void Finish(CURLcode code);

 private:
  template <class Value>
  void Set(CURLoption option, Value value);
  void SetConnectionOptions(const Uri& address);
  void SetMessageOptions();
  void SetCallbacks();

  // Exceptions cannot cross libcurl: one that `step` throws becomes the transfer's failure.
  template <class Step>
  static bool Attempt(void* transfer, Step step);

  void CheckRoute(const Uri& address);
  void OnConnected();
  void OnHeaderLine(std::string_view line);
  void OnBody(std::string_view bytes);

  CURLM* const multi_;
  const std::shared_ptr<HttpJob> job_;
  const std::chrono::steady_clock::time_point deadline_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  char error_text_[CURL_ERROR_SIZE] = {};
  long connected_hops_ = 0;  // How many of the addresses, the first and each redirect, answered.
  bool passed_tls_ = false;
  bool came_securely_ = true;  // Until an address on the way is one that `secure_only` refuses.
  HttpResponse response_;
  std::optional<Error> failure_;
  // Last, because it points into the members above.
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace rivelane
