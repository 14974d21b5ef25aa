// An absolute address, such as "wss://game.example.com/ws/game?protocol=protobuf".
#pragma once

#include <cstdint>
#include <string>

namespace rivelane {

class Uri {
 public:
  // Throws a FormatError unless `text` is an absolute address.
  explicit Uri(const std::string& text);

  // Where `reference` leads from here, by the rules of RFC 3986.
  Uri Resolve(const std::string& reference) const;

  const std::string& ToString() const { return text_; }
  const std::string& Scheme() const { return scheme_; }
  // An IPv6 address comes without its brackets.
  const std::string& Host() const { return host_; }
  std::uint16_t Port() const { return port_; }
  // The host, and the port if the address names one: the value of a Host header.
  const std::string& Authority() const { return authority_; }
  const std::string& PathAndQuery() const { return path_and_query_; }

  bool UsesTls() const { return scheme_ == "https" || scheme_ == "wss"; }
  bool IsLoopback() const;

 private:
  std::string text_;
  std::string scheme_;
  std::string host_;
  std::uint16_t port_ = 0;
  std::string authority_;
  std::string path_and_query_;
};

}  // namespace rivelane
