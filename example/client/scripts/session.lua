-- The web login. The keys stay in the credential store from run to run.
local Net = require "net"

local Session = {}

local function log_in_with_stored_keys()
  local user_id = tonumber(Ostrand.Lua.Get_UserId())
  if not user_id then return { error = "wrong keys" } end
  Session.user_id = user_id
  return Net.Post("login", { user_id = user_id, password = Ostrand.Lua.Get_UserPW() })
end

-- Sets `user_id` and `access_token`, and gives whether it could.
function Session.LogIn()
  local answer, how = log_in_with_stored_keys(), "the stored keys"
  if answer.error == "wrong keys" then
    local keys = Net.Post("register", {})
    if keys.error then return false end
    Ostrand.Lua.Save_AuthKeys(tostring(keys.user_id), keys.password)
    answer, how = log_in_with_stored_keys(), "a new account"
  end
  if answer.error then return false end

  Session.access_token = answer.access_token
  print("Web server: logged in with " .. how)
  return true
end

return Session
