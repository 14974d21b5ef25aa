-- The web server and the game server. Whatever waits here must be called from a routine.
local json = require "json"
local protobuf = require "protobuf"

Net = {}

local HOLDEM = 1
local inbox = {}

-- The answer's text, or nil if none came.
function Net.PostForText(call, request)
  local url = Ostrand.Config.WebServerUrl .. call
  return coroutine.yield(Ostrand.HTTP.Post(url, json.encode(request)))
end

-- The answer as a table. Any failure is in its `error`.
function Net.Post(call, request)
  local text = Net.PostForText(call, request)
  return text and json.decode(text) or { error = "no answer" }
end

function Net.Connect()
  inbox = {}
  coroutine.yield(Ostrand.Socket.Open(Ostrand.Config.SocketServerUrl))
  return Ostrand.Socket.IsOpen()
end

-- Called by the host for each frame from the game server.
function Net.OnBinary(frame)
  local res = protobuf.decode("ServerRes", frame)
  if res.Header and res.Header.Code ~= 0 then
    LogError("The game server refused a request, with the code " .. res.Header.Code)
    Ostrand.Socket.Close()
  elseif res.Response then
    table.insert(inbox, res)
  end
end

-- What is sent as the connection ends is lost, and the boot script deals with that.
function Net.Send(name, request)
  if not Ostrand.Socket.IsOpen() then return end
  local frame = protobuf.encode("ClientReq", { Header = { GameId = HOLDEM }, [name] = request })
  Ostrand.Socket.SendFromLua(frame)
end

-- The name and the content of the oldest message that has not been received yet.
function Net.Receive()
  while #inbox == 0 do coroutine.yield() end
  local res = table.remove(inbox, 1)
  return res.Response, res[res.Response]
end

-- Sends a request and gives its answer, passing over any notice before that.
function Net.Ask(name, request)
  Net.Send(name, request)
  while true do
    local received, answer = Net.Receive()
    if received == name then return answer end
  end
end

return Net
