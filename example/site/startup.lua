-- The start-up chunk. The server fills in its port, and serves it gzip-compressed.
local host = "127.0.0.1:$PORT/"

return {
  ServerType = "example",
  WebServer = "http://" .. host .. "web/",
  SocketServer = "ws://" .. host,
  AssetBundle = "http://" .. host .. "bundles/",
}
