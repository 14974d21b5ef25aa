/*
 * Pins down when the hooks of a Behaviour run, in what order, and what survives when hooks destroy
 * things, fail, or meet a scene load or the end of the engine. Witness components write each hook
 * to one shared list, which the tests take and compare after each stage. Most tests start from an
 * inactive parent "a" with a child "b", and Step runs the frames in which starts, updates and
 * delayed destruction happen.
 */
#include "base/errors.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Kept outside the witnesses, so that what they note while being destroyed can still be read
// afterwards.
std::vector<std::string> hooks_run;

// Empties the list as it hands it over, so that each expectation sees just the hooks since the
// last call.
std::vector<std::string> TakeHooks() { return std::exchange(hooks_run, {}); }

// Notes each hook as "object.hook", and does `mischief` in one of them.
class Witness final : public Behaviour {
 public:
  // While this is empty it matches no hook, so `mischief` may stay unset.
  std::string mischief_in;
  std::function<void()> mischief;

 private:
  void Note(const std::string& hook) {
    // Noted before the mischief, so that a hook which destroys its own object or throws is still
    // counted.
    hooks_run.push_back(GetName() + "." + hook);
    if (hook == mischief_in) mischief();
    mischief_in.append("");  // Under ASan: `this` must outlive whatever the mischief did.
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

class Lifecycle : public EngineTest {
 protected:
  // Inactive, with the child "b"; each has a Witness.
  GameObject& MakePair() {
    GameObject& a = GameObject::Create("a");
    // Comes before the components are added, so that adding them runs no hooks. "b" is created
    // below an inactive parent and stays silent too.
    a.SetActive(false);
    a.AddComponent<Witness>();
    GameObject::Create("b", a.GetTransform()).AddComponent<Witness>();
    return a;
  }
};

TEST_F(Lifecycle, HooksRunInOrderFromActivationToDestruction) {
  const Ref<GameObject> a = MakePair();
  Step();
  EXPECT_THAT(TakeHooks(), IsEmpty());

  a->SetActive(true);
  EXPECT_THAT(TakeHooks(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
  Step();
  EXPECT_THAT(TakeHooks(),
              ElementsAre("a.start", "b.start", "a.update", "b.update", "a.late", "b.late"));

  const Ref<Witness> witness = a->GetComponent<Witness>();
  // The frame that follows reaches "b" alone. Enabling again runs the enable hook at once, but
  // neither create nor a second start, as the next frame shows.
  witness->SetEnabled(false);
  Step();
  witness->SetEnabled(true);
  EXPECT_THAT(TakeHooks(), ElementsAre("a.disable", "b.update", "b.late", "a.enable"));

  Scene::Destroy(a);
  EXPECT_TRUE(a);
  Step();
  // The witness of "a" was enabled last, so it now updates after that of "b". Destroy lets the
  // frame finish its updates first; then both are disabled before either is destroyed, the parent
  // first.
  EXPECT_THAT(TakeHooks(), ElementsAre("b.update", "a.update", "b.late", "a.late", "a.disable",
                                       "b.disable", "a.destroy", "b.destroy"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(a->SetActive(true), NullReferenceError);
  EXPECT_EQ(Scene::CountObjects(), 0);
}

TEST_F(Lifecycle, AnyHookMayDestroyItsComponentItsObjectOrItsParent) {
  for (const char* hook : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
    for (int victim = 0; victim < 3; ++victim) {
      SCOPED_TRACE(testing::Message() << hook << ' ' << victim);
      const Ref<GameObject> a = MakePair();
      const Ref<GameObject> b = a->GetTransform().GetChild(0).GetGameObject();
      const Ref<Witness> witness = b->GetComponent<Witness>();
      // From the component outwards: the witness, its object, and the parent of that object.
      const Ref<Object> targets[] = {witness, b, a};
      witness->mischief_in = hook;
      witness->mischief = [&] { Scene::DestroyImmediate(targets[victim]); };

      a->SetActive(true);
      Step(2);
      // In the "disable" and "destroy" rounds the mischief is set off here at the latest, from
      // within a destruction that is already under way. In other rounds "b" may be gone already,
      // and destroying it again must do no harm.
      Scene::DestroyImmediate(b);
      EXPECT_FALSE(targets[victim]);
      Scene::DestroyImmediate(a);
      Step();

      const auto hooks = TakeHooks();
      EXPECT_EQ(std::ranges::count(hooks, "b.destroy"), 1);
      // If the mischief in create prevents enabling, both counts are 0; a witness that was enabled
      // must be disabled once, even if it dies inside its own enable hook.
      EXPECT_EQ(std::ranges::count(hooks, "b.enable"), std::ranges::count(hooks, "b.disable"));
      EXPECT_EQ(Scene::CountObjects(), 0);
    }
  }
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndADyingObjectTakesNoChildren) {
  GameObject& a = MakePair();
  const Ref<Witness> witness = a.GetComponent<Witness>();
  witness->mischief_in = "destroy";
  // Creating a child under the dying "a" throws inside the destroy hook of "b". The error is
  // logged, the destruction is carried through, and no orphan is left in the count.
  witness->mischief = [&] { GameObject::Create("orphan", a.GetTransform()); };
  a.SetActive(true);

  Scene::DestroyImmediate(a);

  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("the object \"a\" is destroyed"));
  EXPECT_EQ(TakeHooks().back(), "b.destroy");
  EXPECT_EQ(Scene::CountObjects(), 0);
}

TEST_F(Lifecycle, ASceneLoadWaitsForTheFrameAndSparesSurvivors) {
  WriteResource("Scenes/Table.json",
                R"({"children": [{"name": "Felt", "children": [{"name": "Pot"}]}]})");
  GameObject& survivor = MakePair();
  survivor.SetActive(true);
  Scene::DontDestroyOnLoad(survivor);
  const Ref<GameObject> lobby = GameObject::Create("Lobby");

  // An unknown name is reported by the call itself, whereas a known scene replaces the old one
  // during the next frame.
  EXPECT_THROW(Scene::Load("Nowhere"), ArgumentError);
  Scene::Load("Table");
  EXPECT_TRUE(lobby);
  Step();

  EXPECT_FALSE(lobby);
  EXPECT_EQ(Scene::Find("Felt/Pot"), Scene::Find("Pot"));
  // Without this the comparison above would also hold if neither search found anything.
  EXPECT_TRUE(Scene::Find("Pot"));
  TakeHooks();
  engine_.reset();
  // The quit hooks run on both objects before the first disable, so an object can still reach the
  // others while quitting.
  EXPECT_THAT(TakeHooks(),
              ElementsAre("a.quit", "b.quit", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(Lifecycle, AnObjectKeptForTheProcessGoesOnlyWithTheEngine) {
  WriteResource("Scenes/Table.json", R"({"children": [{"name": "Felt"}]})");
  GameObject& a = MakePair();
  a.SetActive(true);
  const Ref<GameObject> b = a.GetTransform().GetChild(0).GetGameObject();
  const Ref<Witness> witness = b->GetComponent<Witness>();
  Scene::KeepForTheProcess(*b);
  EXPECT_FALSE(b->GetTransform().GetParent());

  // Ways to destroy the kept object or its component, switch it off, or tie it to a parent that
  // may die.
  const std::function<void()> refused[] = {
      [&] { Scene::Destroy(b); },       [&] { Scene::DestroyImmediate(b); },
      [&] { Scene::Destroy(witness); }, [&] { Scene::DestroyImmediate(witness); },
      [&] { b->SetActive(false); },     [&] { b->GetTransform().SetParent(a.GetTransform()); },
  };
  for (const auto& attempt : refused) EXPECT_THROW(attempt(), ArgumentError);
  // What comes to it later is its own, as a script's component on the host object is.
  const Ref<Witness> later = b->AddComponent<Witness>();
  Scene::DestroyImmediate(later);
  EXPECT_FALSE(later);
  b->SetActive(true);
  // "b" was detached from "a" when it was kept, so it outlives both its former parent and the
  // scene load.
  Scene::DestroyImmediate(a);
  Scene::Load("Table");
  Step();

  EXPECT_TRUE(witness);
  EXPECT_TRUE(b->IsActiveInHierarchy());
  TakeHooks();
  engine_.reset();
  EXPECT_THAT(TakeHooks(), ElementsAre("b.quit", "b.disable", "b.destroy"));
}

}  // namespace
}  // namespace rivelane
