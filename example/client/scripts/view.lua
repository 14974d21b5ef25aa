-- The one screen that is up, and shorthands for filling it in. A `path` leads down from `root`.
local View = {}

local screen

-- Makes an object the screen, in place of the one before.
function View.Adopt(object)
  if screen then Engine.Object.Destroy(screen) end
  screen = object
  screen:SetAsFirstSibling() -- Below the popups.
  return screen
end

function View.Create(name, parent)
  local template = Assets_LoadFromBundles("Prefabs/" .. name, Engine.Template)
  local object = Engine.Object.Instantiate(template, parent.transform)
  object.name = name
  return object
end

function View.Open(name) return View.Adopt(View.Create(name, Engine.GameObject.Find("MainCanvas"))) end

-- The screen takes no more clicks.
function View.Freeze() screen:GetOrAdd(Engine.CanvasGroup).blocksRaycasts = false end

function View.Show(root, path, shown) root:FindObject(path):SetActive(shown) end

-- A text key, which follows the language, or a string, which stays as it is.
function View.SetText(root, path, text)
  if type(text) == "number" then
    root:Get(path, LocalizeTextComponent).Key = text
  else
    root:Get(path, Engine.Text).text = text
  end
end

function View.Money(amount) return MoneyPalicy.GetNumberSmallToString(amount, "$") end

function View.Blinds(big_blind) return View.Money(big_blind // 2) .. " / " .. View.Money(big_blind) end

-- Into a copy of the built-in profile template. The photo may come after the screen has gone.
function View.SetPhoto(root, path, url)
  local image = root:Get(path .. "/Pic/Image_User", Engine.RawImage)
  TextureDownloader.Get(url, function(_, _, texture)
    if texture and Engine.Object.IsAlive(image) then image.texture = texture end
  end)
end

function View.OnClick(root, path, listener) root:Get(path, Engine.Button).onClick:AddListener(listener) end

return View
