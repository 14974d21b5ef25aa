-- The built-in boot script. A game brings its own with --resources; this one defines only the three
-- functions that the host needs of every boot script.

-- Every line of `print`.
function Log(message)
  Engine.Log.Info(message)
end

-- Every uncaught error, with its traceback.
function LogError(message)
  Engine.Log.Error(message)
end

-- Asked first for each module that is required: ("scripts/<name>", Engine.TextAsset, "Lua").
-- Giving nothing sends the host on to the resources.
function Assets_LoadFromBundles(path, type, word)
  return nil
end
