// Walks the class descriptions and uses every member from Lua with the worst arguments there are.
// Errors are fine. What fails this test is a crash, a hang or a sanitizer's report; the last line
// that it printed names the member.

#include <cstdio>
#include <map>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "host/app.h"
#include "reflect/access.h"
#include "reflect/registry.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using reflect::Kind;
using reflect::Member;
using reflect::Overload;
using reflect::Scope;
using reflect::Shape;
using reflect::Type;

// The classes are dealt out to this many processes.
constexpr int kShares = 8;

constexpr std::string_view kScriptSide = R"lua(
  local destroyed = Engine.GameObject()
  local destroyed_transform = destroyed.transform
  Engine.Object.DestroyImmediate(destroyed)
  local cyclic = {}
  cyclic[1], cyclic.x = cyclic, cyclic

  local hostile = table.pack(
    nil, true, 0, -1, 2147483647, -2147483648, math.maxinteger, math.mininteger,
    0.5, 1e30, -1e308, 1 / 0, 0 / 0,
    "", "\0", "../..", "\xFF\xC0{0}{<size=9\xED\xA0", ("{0,9}<color=red>ا\n"):rep(4000),
    {}, cyclic, {0 / 0, 1e38, -1e38}, {"", "\xFF"}, {math.mininteger, math.maxinteger},
    destroyed, destroyed_transform, Engine.Transform, Long, io.stdout,
    function() error("hostile") end,
    function() return 0 / 0, cyclic end,
    function() Engine.Object.DestroyImmediate(hostile_victim) end)

  local uses = {
    get = function(target, name) return target[name] end,
    set = function(target, name, value) target[name] = value end,
    new = function(target, _, ...) return target(...) end,
    call = function(target, name, ...) return target[name](...) end,
    method = function(target, name, ...) return target[name](target, ...) end,
  }

  -- Argument number `place`, if any, is replaced by hostile value number `choice`.
  function hostile_use(how, target, name, place, choice, ...)
    local arguments = table.pack(...)
    if place > 0 then arguments[place] = hostile[choice] end
    local ok, result = pcall(uses[how], target, name, table.unpack(arguments, 1, math.max(arguments.n, place)))
    return ok and result or nil
  end
  Log, LogError = function() end, function() end
  return hostile.n
)lua";

class HostileScripts : public ScriptTest, public testing::WithParamInterface<int> {
 protected:
  ~HostileScripts() override {
    program_.reset();
    TakeLogged(LogType::Error);
    TakeLogged(LogType::Exception);
  }

  // With harmless arguments first. Then, if `hostile`, with each hostile value in each place.
  void UseAll(const Type& type, bool hostile) {
    for (const Overload& constructor : type.constructors)
      Use("new", type, {.scope = Scope::Static}, constructor, hostile);
    for (const Member& member : type.members) {
      if (!member.for_scripts) continue;
      for (const Overload& overload : member.overloads) {
        Use(member.scope == Scope::Static ? "call" : "method", type, member, overload, hostile);
      }
      if (member.getter) Use("get", type, member, *member.getter, hostile);
      if (member.setter && hostile) Use("set", type, member, *member.setter, hostile);
    }
  }

 private:
  void Use(std::string_view how, const Type& type, const Member& member, const Overload& overload,
           bool hostile) {
    const bool is_static = member.scope == Scope::Static;
    const auto parameters = std::span(overload.parameters).subspan(is_static ? 0 : 1);
    // A harmless use is only there to find specimens.
    const Type& result = *overload.result.type;
    if (!hostile && (result.kind != Kind::Box || specimens_.contains(&result))) return;
    fmt::print("{} {}.{}\n", how, type.name, member.name);
    std::fflush(stdout);

    const int places = hostile ? static_cast<int>(parameters.size()) + overload.variadic : 0;
    for (int place = 0; place <= places; ++place) {
      Prepare();
      for (int choice = 1; choice <= (place == 0 ? 1 : choices_); ++choice) {
        const Value target = is_static ? Value(type) : Harmless({&type});
        std::vector<Value> arguments{how, target, member.name, place, choice};
        for (const Shape parameter : parameters) arguments.push_back(Harmless(parameter));
        Keep(use_->Call(arguments));
        // What a setter has let in may only do its harm in a frame.
        if (how == "set" && !is_static && type.kind == Kind::Object) Step();
      }
      if (hostile) Step(2);
    }
  }

  // The last use may have destroyed the scene or restarted the scripts.
  void Prepare() {
    GetEngine();
    App::SetSelf(host_ = host_ ? host_ : App::Self());
    App::StopAllCoroutine();
    if (Run("return hostile_use").IsNil()) choices_ = Run(kScriptSide).As<int>();
    use_ = Run("return hostile_use").As<Shared<reflect::Function>>();
    Scene::DestroyImmediate(stage_);
  }

  Value Harmless(Shape shape) {
    const Type& type = *shape.type;
    switch (type.kind) {
      case Kind::Boolean: return true;
      case Kind::Integer:
      case Kind::Number:
      case Kind::Any: return 1;
      case Kind::String: return "As";
      case Kind::Class: return reflect::TypeOf<Transform>();
      case Kind::Function: return Run("return function() end");
      case Kind::Table: return Run("return {}");
      case Kind::Object: return InScene(type);
      default: break;
    }
    const auto specimen = specimens_.find(&type);
    if (specimen != specimens_.end()) return specimen->second;
    return type.create ? type.create() : Value();
  }

  // On the stage, an object that a hostile callback destroys.
  Value InScene(const Type& type) {
    if (!stage_) {
      const Ref<GameObject> canvas = Scene::Find("MainCanvas");
      stage_ = GameObject::Create("stage", canvas ? &canvas->GetTransform() : nullptr);
      SetGlobal("hostile_victim", stage_);
    }
    if (&type == &reflect::TypeOf<App>()) return host_;
    if (reflect::TypeOf<GameObject>().IsA(type)) return stage_;
    if (const Ref<Component> existing = stage_->GetComponent(type)) return existing;
    for (const Type* candidate : reflect::Registry::Instance().Types()) {
      if (candidate->spawn && candidate->IsA(type)) return stage_->AddComponent(*candidate);
    }
    return nullptr;
  }

  // A routine is run, and any other box serves later uses as a specimen of its class and bases.
  void Keep(const Value& result) {
    if (result.GetKind() != Kind::Box) return;
    if (result.Is<Routine>() && App::Self()) App::StartCoroutine(result.As<Routine>());
    for (const Type* type = result.GetType(); type; type = type->base)
      specimens_.emplace(type, result);
  }

  Shared<reflect::Function> use_;
  int choices_ = 0;
  Ref<App> host_;
  Ref<GameObject> stage_;
  std::map<const Type*, Value> specimens_;
};

TEST_P(HostileScripts, CannotCrashTheProcess) {
  GetEngine();
  const auto& types = reflect::Registry::Instance().Types();
  for (const Type* type : types) UseAll(*type, false);
  for (std::size_t i = GetParam(); i < types.size(); i += kShares) UseAll(*types[i], true);
}

INSTANTIATE_TEST_SUITE_P(, HostileScripts, testing::Range(0, kShares));

}  // namespace
}  // namespace rivelane
