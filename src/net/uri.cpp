/*
 * Parses and resolves addresses through a libcurl URL handle, which splits the text and joins
 * relative references. The constructor takes the parts out once and stores them as strings, which
 * the getters hand back. Resolve follows the base and then the reference on one handle, and parses
 * the result anew.
 */
#include "net/uri.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"

namespace rivelane {
namespace {

constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kTlsPort = 443;

class ParsedUrl {
 public:
  // The first address must be absolute; each later one is resolved against the one before.
  void Follow(const std::string& text) {
    // libcurl does not know ws and wss, and would stop reading at a NUL.
    const CURLUcode code =
        text.find('\0') != std::string::npos
            ? CURLUE_MALFORMED_INPUT
            : curl_url_set(url_.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
      throw FormatError(fmt::format("not an address: {}", curl_url_strerror(code)));
    }
  }

  // Empty if the address has no such part.
  std::string Get(CURLUPart part) const {
    char* text = nullptr;
    if (curl_url_get(url_.get(), part, &text, 0) != CURLUE_OK) return {};
    // libcurl allocates the text, so it must go back through curl_free, even if building the
    // string throws.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
  }

 private:
  std::unique_ptr<CURLU, void (*)(CURLU*)> url_{curl_url(), curl_url_cleanup};
};

}  // namespace

Uri::Uri(const std::string& text) {
  ParsedUrl url;
  url.Follow(text);
  text_ = url.Get(CURLUPART_URL);
  scheme_ = ToLower(url.Get(CURLUPART_SCHEME));

  authority_ = ToLower(url.Get(CURLUPART_HOST));
  // "[::1]" has five characters, so three are taken from the second on: "::1".
  host_ = authority_.starts_with('[') ? authority_.substr(1, authority_.size() - 2) : authority_;
  const std::string port = url.Get(CURLUPART_PORT);
  if (!port.empty()) authority_ += ":" + port;
  // UsesTls reads scheme_, which must be set by now. Without a port in the address, wss gives 443
  // and ws gives 80, and authority_ stays without one.
  port_ = ParseNumber<std::uint16_t>(port).value_or(UsesTls() ? kTlsPort : kPlainPort);

  path_and_query_ = url.Get(CURLUPART_PATH);
  if (const std::string query = url.Get(CURLUPART_QUERY); !query.empty()) {
    path_and_query_ += "?" + query;
  }
}

Uri Uri::Resolve(const std::string& reference) const {
  if (reference.empty()) return *this;
  ParsedUrl url;
  url.Follow(text_);
  url.Follow(reference);
  return Uri(url.Get(CURLUPART_URL));
}

bool Uri::IsLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host_.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host_ == "localhost" || host_ == "::1";
}

}  // namespace rivelane
