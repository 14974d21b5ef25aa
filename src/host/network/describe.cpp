#include "host/describe.h"

#include <chrono>

#include "base/numbers.h"
#include "engine/pictures/texture.h"
#include "host/network/config.h"
#include "host/network/http.h"
#include "host/network/login.h"
#include "host/network/socket.h"
#include "host/network/texture_downloader.h"
#include "host/network/web_request.h"
#include "net/web_socket.h"
#include "protocol/messages.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

std::optional<std::string> FailureOf(const WebRequest& request) {
  const std::optional<Error>& failure = request.Result().failure;
  return failure ? std::optional<std::string>(failure->what()) : std::nullopt;
}

double GetTimeout(const WebRequest& request) {
  return std::chrono::duration<double>(request.options.timeout).count();
}

void SetTimeout(WebRequest& request, double seconds) {
  request.options.timeout = std::chrono::milliseconds(Truncate<std::int32_t>(seconds * 1000));
}

void DescribeWeb(Registry& registry) {
  using enum HttpState;
  registry.Enum<HttpState>("Web.RequestState", {{"Initial", Initial},
                                                {"Processing", Processing},
                                                {"Finished", Finished},
                                                {"Error", Error},
                                                {"Aborted", Aborted},
                                                {"ConnectionTimedOut", ConnectionTimedOut},
                                                {"TimedOut", TimedOut}});

  registry.Class<HttpResponse>("Web.Response")
      .ReadOnly("Status", &HttpResponse::status)
      .ReadOnly("Message", &HttpResponse::message)
      .Property("IsSuccess", &HttpResponse::IsSuccess)
      .Property("Data", [](const HttpResponse& response) { return ToBytes(response.body); })
      .Property("Text", BodyText)
      .Method("GetHeader", &HttpResponse::Header)
      .Names("name");

  registry.Class<WebRequest, Enumerator>("Web.Request")
      .Constructor(WebRequest::ForDownload)
      .Names("url")
      .Property("Url", [](const WebRequest& request) { return request.options.url; })
      .Property("Timeout", GetTimeout, SetTimeout)
      .Property("State", &WebRequest::State)
      .Property("IsDone", &WebRequest::HasEnded)
      .Property("Progress", &WebRequest::Progress)
      .Property("BytesReceived", &WebRequest::Received)
      .Property("BytesExpected", &WebRequest::Expected)
      .Property("Response", [](const WebRequest& request) { return request.Result().response; })
      .Property("Error", FailureOf)
      .Method("Send", [](WebRequest& request) { request.Send(); })
      .Method("Abort", &WebRequest::Abort);

  registry.Class<WebSocket>("Web.Socket")
      .Property("Url", [](const WebSocket& socket) { return socket.Address().ToString(); })
      .Property("IsOpen", &WebSocket::IsOpen);
}

void DescribeWebCalls(Registry& registry) {
  registry.Class<HTTP>("Ostrand.HTTP").Function("Post", HTTP::Post).Names("url, json");
  registry.Class<Bridge::HTTP>("Bridge.HTTP")
      .Function("Post", Bridge::HTTP::Post)
      .Names("url, json");
  registry.Class<Bridge::Cache>("Bridge.Cache")
      .Function("GetFullResponse", Bridge::Cache::GetFullResponse)
      .Names("request");
}

void DescribeConfig(Registry& registry) {
  registry.Class<Config>("Ostrand.Config")
      .Function("Download", [] { return Config::Download(); })
      .StaticField("Error", &Config::Error)
      .StaticField("WebServerUrl", &Config::WebServerUrl)
      .StaticField("SocketServerUrl", &Config::SocketServerUrl)
      .StaticField("AssetBundleRootUrl", &Config::AssetBundleRootUrl)
      .StaticField("PrivacyUrl", &Config::PrivacyUrl)
      .StaticField("TermsUrl", &Config::TermsUrl)
      .StaticField("MarketUrl", &Config::MarketUrl)
      .StaticField("ServerType", &Config::ServerType)
      .StaticField("AssetBundleTextRootUrl", &Config::AssetBundleTextRootUrl)
      .StaticField("CashbackName", &Config::CashbackName);

  using enum Config::ErrorType;
  registry.Enum<Config::ErrorType>("Ostrand.Config.ErrorType",
                                   {{"None", None}, {"TimedOut", TimedOut}, {"Error", Error}});
}

void DescribeSocket(Registry& registry) {
  registry.Class<Socket>("Ostrand.Socket")
      .Function("Open", Socket::Open)
      .Names("url")
      .Function("OpenWithHostId", Socket::OpenWithHostId)
      .Names("url, hostId")
      .Function("Connect", Socket::Connect)
      .Names("address, pathAndQuery")
      .Function("IsOpen", Socket::IsOpen)
      .Function("Close", Socket::Close)
      .Function("Send", Socket::Send)
      .Names("req")
      .Function("SendFromLua", Socket::SendFromLua)
      .Names("data")
      .Function("SendAsync", Socket::SendAsync, reflect::NotNil())
      .Names("req")
      .Function("GetSocket", Socket::GetSocket)
      .Function("TTL", Socket::TTL)
      .StaticField("Address", &Socket::Address)
      .StaticField("PathAndQuery", &Socket::PathAndQuery);
}

void DescribeLogin(Registry& registry) {
  registry.Class<Login>("Ostrand.Login")
      .Function("GetHostID", Login::GetHostID)
      .Names("roomID")
      .Function("GetHostURL", Login::GetHostURL)
      .Names("url, hostId")
      .Function("SaveKeys", Login::SaveKeys)
      .Names("id, password")
      .Function("DeleteKeys", Login::DeleteKeys)
      .StaticProperty("IsSocketLogin", Login::IsSocketLogin)
      .StaticField("IsSocketLogind", &Login::IsSocketLogind)
      .StaticField("Error", &Login::Error);

  using enum Login::ErrorType;
  registry.Enum<Login::ErrorType>(
      "Ostrand.Login.ErrorType",
      {{"None", None},
       {"Register", Register},
       {"Account", Account},
       {"UpdateExternalLink", UpdateExternalLink},
       {"UpdateExternalLink_User", UpdateExternalLink_User},
       {"UpdateExternalLinkActive", UpdateExternalLinkActive},
       {"UpdateExternalLink_CancelFromUser", UpdateExternalLink_CancelFromUser},
       {"UpdateExternalLink_ConnectFailed", UpdateExternalLink_ConnectFailed},
       {"WebLogin", WebLogin},
       {"SocketIsNotOpen", SocketIsNotOpen},
       {"SocketLogin", SocketLogin},
       {"Socket", Socket}});
}

void DescribeTextureDownloader(Registry& registry) {
  // An account without a photo has nil for its address.
  using Url = const std::optional<std::string>&;
  registry.Class<TextureDownloader>("TextureDownloader")
      .Function("Initialize", TextureDownloader::Initialize)
      .Function("Get", [](Url url) { return TextureDownloader::Get(url.value_or("")); })
      .Names("url")
      .Function("Get",
                [](Url url, const TextureDownloader::Callback& callback) {
                  return TextureDownloader::Get(url.value_or(""), callback);
                })
      .Names("url, callback(url, requestId, picture)")
      .Function("Add", TextureDownloader::Add)
      .Names("url, newTexture")
      .Function("Cancel", [](Url url) { TextureDownloader::Cancel(url.value_or("")); })
      .Names("url")
      .Function("Clear", TextureDownloader::Clear);
}

}  // namespace

void DescribeNetwork(Registry& registry) {
  DescribeWeb(registry);
  DescribeWebCalls(registry);
  DescribeConfig(registry);
  DescribeSocket(registry);
  DescribeLogin(registry);
  DescribeTextureDownloader(registry);
}

}  // namespace rivelane
