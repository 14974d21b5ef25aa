/*
 * Drives one job through a libcurl easy handle. The constructor checks the address, sets the
 * options and joins the multi handle; libcurl then calls back into OnConnected, OnHeaderLine and
 * OnBody, which check the route and gather the answer in response_. An exception in a callback is
 * kept in failure_ and stops the transfer. Finish turns libcurl's final code into the job's
 * result, preferring a kept failure to libcurl's own text.
 */
#include "net/http_transfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/strings.h"
#include "net/tls.h"

namespace rivelane {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 10;
// 256 MiB, or 268,435,456 bytes; the body is held in memory as a whole.
constexpr std::size_t kMaxBodySize = 256 << 20;

// libcurl takes 0 to mean "for ever".
long ToCurlTime(std::chrono::milliseconds time) { return std::max<long>(time.count(), 1); }

}  // namespace

// The value goes through a C variadic call without conversion, so it must already have the type
// that the option expects, such as long for a flag.
template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
  const CURLcode code = curl_easy_setopt(Handle(), option, value);
  if (code != CURLE_OK) throw Error(curl_easy_strerror(code));
}

template <class Step>
bool HttpTransfer::Attempt(void* transfer, Step step) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  try {
    step(self);
    return true;
  } catch (const std::exception& error) {
    self.failure_ = Error(error.what());
    return false;
  }
}

// Joining comes last, so a throw in any earlier step leaves nothing in `multi_` to take out. The
// callbacks are given `this`, so the object must stay at one address.
HttpTransfer::HttpTransfer(CURLM* multi, std::shared_ptr<HttpJob> job)
    : multi_(multi),
      job_(std::move(job)),
      deadline_(std::chrono::steady_clock::now() + job_->options.timeout) {
  const Uri address(job_->options.url);
  CheckRoute(address);
  SetConnectionOptions(address);
  SetMessageOptions();
  SetCallbacks();
  const CURLMcode code = curl_multi_add_handle(multi_, Handle());
  if (code != CURLM_OK) throw Error(curl_multi_strerror(code));
}

// The handle must leave `multi_` before the members go, since `easy_` then frees it.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(multi_, Handle()); }

void HttpTransfer::SetConnectionOptions(const Uri& address) {
  const HttpOptions& options = job_->options;
  Set(CURLOPT_URL, address.ToString().c_str());
  Set(CURLOPT_PROTOCOLS_STR, kSchemes);
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  if (options.repost_on_redirect) Set(CURLOPT_POSTREDIR, CURL_REDIR_POST_301 | CURL_REDIR_POST_302);
  Set(CURLOPT_CONNECTTIMEOUT_MS, ToCurlTime(options.connect_timeout));
  Set(CURLOPT_TIMEOUT_MS, ToCurlTime(options.timeout));
  // A kept-alive request passes 0 to both. Otherwise the first option refuses a pooled connection
  // and the second closes the new one after use.
  Set(CURLOPT_FRESH_CONNECT, long{!options.keep_alive});
  Set(CURLOPT_FORBID_REUSE, long{!options.keep_alive});
  // Keeps libcurl from using signals for its timeouts, which would not suit a process with several
  // threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  // Or giving up on a name lookup would hold up every other request until it has answered.
  Set(CURLOPT_QUICK_EXIT, 1L);
  // A cached set of roots would replace the one that ours are added to.
  Set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
  // Through a proxy, loopback would be someone else's machine.
  if (address.IsLoopback()) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetMessageOptions() {
  const HttpOptions& options = job_->options;
  if (options.body) {
    // Without the size libcurl would measure the body as a C string and stop at its first zero
    // byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
    // libcurl keeps this pointer and copies nothing; the body lives in the job, which `job_`
    // holds. An empty body still makes a POST, of 0 bytes.
    Set(CURLOPT_POSTFIELDS, options.body->data());
  }

  HttpHeaders headers = options.headers;
  // `emplace` changes nothing if the caller has set a header of this exact spelling.
  headers.emplace("Expect", "");  // Left empty, it is not sent, which saves a round trip.
  if (!options.keep_alive) headers.emplace("Connection", "close");
  for (const auto& [name, value] : headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break in a name or value would start another header line, so the whole request is
    // refused.
    if (line.find_first_of("\r\n") != std::string::npos) throw FormatError("a broken header");
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  // The list is not copied either, which is why `headers_` is a member and not a local.
  Set(CURLOPT_HTTPHEADER, headers_.get());
}

void HttpTransfer::SetCallbacks() {
  Set(CURLOPT_ERRORBUFFER, error_text_);
  for (const CURLoption context :
       {CURLOPT_SSL_CTX_DATA, CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA}) {
    Set(context, this);
  }

  Set<curl_ssl_ctx_callback>(CURLOPT_SSL_CTX_FUNCTION, [](CURL*, void* tls, void* transfer) {
    const auto step = [&](HttpTransfer&) { TrustExtraRoots(static_cast<SSL_CTX*>(tls)); };
    return Attempt(transfer, step) ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
  });
  Set<curl_prereq_callback>(CURLOPT_PREREQFUNCTION, [](void* transfer, char*, char*, int, int) {
    const auto step = [](HttpTransfer& self) { self.OnConnected(); };
    return Attempt(transfer, step) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
  });
  Set<curl_write_callback>(
      CURLOPT_HEADERFUNCTION, [](char* line, std::size_t, std::size_t size, void* transfer) {
        // libcurl passes 1 as the first size, so the second alone is the byte count. Returning
        // anything but that count ends the transfer.
        const auto step = [&](HttpTransfer& self) { self.OnHeaderLine({line, size}); };
        return Attempt(transfer, step) ? size : CURL_WRITEFUNC_ERROR;
      });
  Set<curl_write_callback>(
      CURLOPT_WRITEFUNCTION, [](char* bytes, std::size_t, std::size_t size, void* transfer) {
        const auto step = [&](HttpTransfer& self) { self.OnBody({bytes, size}); };
        return Attempt(transfer, step) ? size : CURL_WRITEFUNC_ERROR;
      });
}

// Every request keeps track of its road, for the cache; only a `secure_only` one is stopped.
void HttpTransfer::CheckRoute(const Uri& address) {
  const HttpOptions& options = job_->options;
  if (address.UsesTls()) {
    passed_tls_ = true;
    return;
  }
  // Plain HTTP to loopback passes only while no TLS address came before it: loopback alone leaves
  // `came_securely_` true, but HTTPS followed by loopback makes it false, and nothing sets it
  // back.
  if (passed_tls_ || !address.IsLoopback()) {
    came_securely_ = false;
    if (options.secure_only) {
      throw Error(fmt::format("refused to download from {} without HTTPS", address.Host()));
    }
  }
  if (options.repost_on_redirect && options.body && passed_tls_) {
    // What was meant to go under TLS.
    throw Error(fmt::format("refused to post again to {} without HTTPS", address.Host()));
  }
}

// Called for the first address and for each redirect, before anything is sent there.
void HttpTransfer::OnConnected() {
  // Counted before the check, so an address that is then refused still counts as reached. Finish
  // compares this with the number of redirects.
  ++connected_hops_;
  const char* url = nullptr;
  curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &url);
  CheckRoute(Uri(url ? url : ""));
}

// libcurl keeps the headers for us, but not the words of "HTTP/1.1 404 Not Found".
void HttpTransfer::OnHeaderLine(std::string_view line) {
  if (!line.starts_with("HTTP/")) return;
  // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the words start from 12. Each
  // redirect's answer overwrites the last, and a line without a second space leaves the message
  // empty.
  const std::size_t after_status = line.find(' ', line.find(' ') + 1);
  response_.message = after_status == std::string_view::npos ? "" : Trim(line.substr(after_status));
}

void HttpTransfer::OnBody(std::string_view bytes) {
  // Checked before appending, so the body never grows past the limit.
  if (response_.body.size() + bytes.size() > kMaxBodySize) throw Error("the answer is too large");
  response_.body += bytes;
  curl_off_t expected = 0;
  // libcurl gives -1 while the size is unknown, which is reported as 0.
  curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  job_->on_progress(std::ssize(response_.body), std::max<curl_off_t>(expected, 0));
}

void HttpTransfer::Finish(CURLcode code) {
  if (code == CURLE_OPERATION_TIMEDOUT) {
    // A redirect makes a new connection, which may be the one that never came about.
    long redirects = 0;
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_COUNT, &redirects);
    // With one redirect, 1 connection is not more than 1 redirect, so the second address was never
    // reached; 2 connections mean that it was, and the answer itself was late.
    const bool connected = connected_hops_ > redirects;
    return job_->on_end({connected ? HttpState::TimedOut : HttpState::ConnectionTimedOut});
  }
  if (code != CURLE_OK) {
    // A failure kept by Attempt says more than libcurl, which knows only that a callback gave up.
    if (!failure_) failure_ = Error(*error_text_ ? error_text_ : curl_easy_strerror(code));
    return job_->on_end({.state = HttpState::Error, .failure = failure_});
  }

  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  curl_off_t sent = 0;  // By the last request alone.
  curl_easy_getinfo(Handle(), CURLINFO_SIZE_UPLOAD_T, &sent);
  response_.body_sent = sent;
  response_.came_securely = came_securely_;
  // Picks the last request of the series, so headers of the redirects before it stay out.
  constexpr int kLastAnswer = -1;
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(Handle(), CURLH_HEADER, kLastAnswer, header));) {
    std::string& value = response_.headers[ToLower(header->name)];
    // A repeated header is joined in order: "a" and then "b" gives "a, b".
    value += value.empty() ? header->value : fmt::format(", {}", header->value);
  }
  // This empties `response_`, so a transfer can be finished only once.
  job_->on_end({HttpState::Finished, MakeShared<HttpResponse>(std::move(response_))});
}

}  // namespace rivelane
