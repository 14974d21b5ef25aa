-- As much JSON as the example's server speaks: flat objects out, and anything but escapes in.
local json = {}

local WORDS = { ["true"] = true, ["false"] = false }

function json.encode(object)
  local members = {}
  for key, value in pairs(object) do
    local pattern = type(value) == "string" and '"%s":%q' or '"%s":%s'
    members[#members + 1] = pattern:format(key, value)
  end
  return "{" .. table.concat(members, ",") .. "}"
end

function json.decode(text)
  local position = 1

  local function take(pattern)
    local found, after = text:match("^%s*" .. pattern .. "()", position)
    position = after or position
    return found
  end
  local function need(pattern)
    return take(pattern) or error("unreadable JSON at byte " .. position)
  end

  local function read()
    local result = {}
    if take "({)" then
      while not take "(})" do
        local key = need '"([^"\\]*)"%s*:'
        result[key] = read()
        take "(,)"
      end
    elseif take "(%[)" then
      while not take "(%])" do
        result[#result + 1] = read()
        take "(,)"
      end
    else
      result = take '"([^"\\]*)"'
      if not result then
        local word = need "([%w.+-]+)"
        result = tonumber(word) or WORDS[word]
      end
    end
    return result
  end

  return read()
end

return json
