// The whole program, with scripts that hold a text table.
#pragma once

#include <map>
#include <string>

#include "engine/scene/scene.h"
#include "support/make_zip.h"
#include "support/script_test.h"

namespace rivelane {

// The scripts have these besides:
//
//   texts[language][key]   the table; without an entry, a text is "<language number>:<key>"
//   speak(name)            selects the language of that name
//   shown(object, path)    what the text at that child path holds
class LocalizedTest : public ScriptTest {
 protected:
  LocalizedTest() {
    Run(R"(
      texts = {}
      function Datas_GetText(key, language)
        return (texts[language] or {})[key] or language .. ":" .. key
      end
      function speak(name) Ostrand.LocalizeManager.SelectLanguage(Language[name]) end
      function shown(object, path) return object:Get(path or "", Engine.TextGraphic).text end
    )");
  }

  // Builds the template on the main canvas, as the scripts' global `name`.
  Ref<GameObject> Show(std::string_view name, std::string_view json) {
    const Ref<GameObject> object = Build(json, Scene::Find("MainCanvas")->GetTransform());
    SetGlobal(name, object);
    return object;
  }

  void AddBundle(const std::string& path, const std::map<std::string, std::string>& files) {
    Run("return function(path, zip) "
        "Ostrand.AssetBundles.AddAssetBundle(path, Engine.AssetBundle.FromBytes(zip)) end")
        .Call(path, MakeZip(files));
  }
};

}  // namespace rivelane
