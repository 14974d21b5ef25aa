#include "app/binding_lists.h"

#include <set>

#include "base/files.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using BindingLists = ScriptTest;

TEST_F(BindingLists, EveryListedClassIsFoundUnderItsName) {
  const Value find = Run("return function(name) return type(load('return ' .. name)()) end");
  std::set<std::string> names;
  for (const BindList& list : {BindCustom::GetBindList(), BindManual::GetBindList()}) {
    for (const reflect::Type* type : list) names.insert(type->name);
  }
  EXPECT_EQ(names.size(), 94);
  for (const reflect::Type* type : AllBindings()) {
    EXPECT_EQ(find.Call(type->name).As<std::string>(), "table") << type->name;
  }
}

TEST_F(BindingLists, WhatIsNotOfferedStaysOutOfReach) {
  Run(R"lua(
    for _, name in ipairs {"Popup", "Hand", "PushMnager", "LocalStorage", "GZip", "Profile", "Debug",
                           "PlatformUtil", "ChildScrollRect", "TopPlayerHOFPopup", "App", "Config"} do
      assert(_G[name] == nil, name)
    end
    assert(not (Ostrand.Long or Sound.AudioLayer or Ostrand.Lua.Call or Ostrand.Lua.Close))
    assert(not (Ostrand.App.OnBinary or Ostrand.Socket.SendInternal or Ostrand.HTTP.GetHttpResult))
  )lua");
}

TEST_F(BindingLists, TheReferenceIsLuaThatAnEditorCanRead) {
  const auto sources = std::filesystem::canonical(Options().resource_folders[0]).parent_path();
  SetGlobal("reference", ReadFile(sources / "docs/api/rivelane.lua"));
  Run("assert(load(reference, '=reference', 't', {}))()");
}

}  // namespace
}  // namespace rivelane
