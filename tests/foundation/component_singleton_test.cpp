/*
 * Checks when a component singleton is made, found and replaced, using one type that allows no
 * successor and one that does.
 */
#include "foundation/component_singleton.h"

#include "support/engine_test.h"

namespace rivelane {

// The nesting shows in the object's name, as "Tips.Controller".
struct Tips {
  struct Controller : ComponentSingleton<Controller> {};
};

namespace {

// Calling Terminate on destruction is what permits a new instance; Controller lacks it and stays
// gone.
struct Successive : ComponentSingleton<Successive> {
  void OnDestroy() override { Terminate(); }
};

using ComponentSingletonTest = EngineTest;

TEST_F(ComponentSingletonTest, IsMadeOnceSurvivesSceneLoadsAndHasNoSuccessor) {
  const auto instance = Tips::Controller::Instance();
  EXPECT_EQ(instance->GetName(), "(singleton) Tips.Controller");

  WriteResource("Scenes/Empty.json", R"({"children": []})");
  GetEngine().LoadScene("Empty");
  ASSERT_TRUE(instance);
  EXPECT_EQ(Tips::Controller::Instance(), instance);

  instance->RemoveObject();
  Step();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(Tips::Controller::Instance());
}

TEST_F(ComponentSingletonTest, TakesOneFromTheSceneAndMayAllowASuccessorUntilTheQuit) {
  const auto placed = GameObject::Create("Placed").AddComponent<Successive>();
  EXPECT_EQ(Successive::Instance(), placed);

  Scene::DestroyImmediate(placed);
  ASSERT_TRUE(Successive::Instance());

  // After the quit even this type gets no successor.
  Application::Quit();
  Scene::DestroyImmediate(Successive::Instance());
  EXPECT_FALSE(Successive::Instance());
}

}  // namespace
}  // namespace rivelane
