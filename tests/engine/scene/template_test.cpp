/*
 * Checks how a JSON resource becomes a Template and how copies are made from it. The fixture
 * registers a small component, Pot, with an enum, a colour, references and a list of records, and
 * writes a prefab that fills them in. The tests then follow those values through loading,
 * instantiating, cloning a live object and amending one template by another. The last one feeds in
 * broken files and checks that the error names the place and that no object remains.
 */
#include "engine/assets/template.h"

#include "base/errors.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "reflect/registry.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

enum class Street { Flop, Turn };

struct Stake {
  // A reference inside a record inside a list, so that copying has to look below the top level of
  // a component to redirect it.
  Ref<Transform> spot;
  int chips = 0;
};

struct Pot final : Behaviour {
  Street street = Street::Flop;
  Color color;
  Ref<GameObject> label;
  Shared<TextAsset> rules;
  std::vector<Stake> stakes;
  // Tells when the fields were set: -1 means that OnCreate has not run, 0 that it ran with no
  // stakes, and otherwise it holds the chips of the first stake.
  int chips_at_creation = -1;

  void OnCreate() override { chips_at_creation = stakes.empty() ? 0 : stakes[0].chips; }
};

class Templates : public EngineTest {
 protected:
  Templates() {
    auto& registry = reflect::Registry::Instance();
    registry.Enum<Street>("Street", {{"Flop", Street::Flop}, {"Turn", Street::Turn}});
    registry.Class<Stake>("Stake")
        .Record()
        .Field("spot", &Stake::spot)
        .Field("chips", &Stake::chips);
    registry.Class<Pot, Behaviour>("Pot")
        .Field("street", &Pot::street)
        .Field("color", &Pot::color)
        .Field("label", &Pot::label)
        .Field("rules", &Pot::rules)
        .TemplateField("stakes", &Pot::stakes);
    WriteResource("Rules.txt", "no limit");
    // The components refer to "Label" and "Seats/One", which appear further down in the same file,
    // so these references can be resolved only once the children exist.
    WriteResource("Prefabs/Pot.json", R"({
      "components": {
        "Transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [0, 0]},
        "Pot": {"street": "Turn", "color": "#FF000080", "label": "Label", "rules": "Rules",
                "stakes": [{"spot": "Seats/One", "chips": 5}]}
      },
      "children": [{"name": "Label", "active": false}, {"name": "Seats", "children": [{"name": "One"}]}]
    })");
  }
};

TEST_F(Templates, FieldsAreSetBeforeCreationAndReferencesFollowTheCopy) {
  const auto original = Resources::Load<Template>("Prefabs/Pot");
  // The template has its components, but their create hooks have not run and Scene::Find does not
  // see it.
  EXPECT_EQ(original->Root().GetComponent<Pot>()->chips_at_creation, -1);
  EXPECT_FALSE(Scene::Find("Pot"));

  Transform& table = GameObject::Create("Table").GetTransform();
  const Ref<GameObject> first = original->Instantiate(table);
  // This stake points outside the copied tree, unlike the one from the file.
  first->GetComponent<Pot>()->stakes.push_back({table, 7});
  // Copies the live object rather than the template, so the stake just added must come along.
  const Ref<GameObject> second = Instantiate(*first, table);

  const Pot& pot = *second->GetComponent<Pot>();
  Transform& root = second->GetTransform();
  EXPECT_EQ(second->name, "Pot(Clone)(Clone)");
  // The anchors span the whole parent, so the size is that of the parent plus offsetMax minus
  // offsetMin: 100 - 10 by 100 - 20.
  EXPECT_EQ(root.GetRect().Size(), Vector2(90, 80));
  // The 5 from the file was in place before OnCreate ran; otherwise this would be 0.
  EXPECT_EQ(pot.chips_at_creation, 5);
  EXPECT_EQ(pot.street, Street::Turn);
  EXPECT_EQ(pot.color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(pot.rules, Resources::Load("Rules"));
  EXPECT_EQ(pot.label, &root.Find("Label")->GetGameObject());
  EXPECT_FALSE(pot.label->IsActiveSelf());
  // A reference into the copied tree leads to the matching object of the new copy, while the next
  // one, to the table outside it, is left as it was.
  EXPECT_EQ(pot.stakes.at(0).spot, root.Find("Seats/One"));
  EXPECT_EQ(pot.stakes.at(1).spot, &table);
}

TEST_F(Templates, OneTemplateAmendsAnother) {
  // With a list under "Pot", the first entry amends the component that the template brings and the
  // second adds another. Children are matched by name: "Label" is amended, "Seats" is kept and
  // "Extra" is added, which makes the three counted below. The label ".." is the parent, here the
  // table.
  const Ref<GameObject> table = Build(R"({"children": [{
    "name": "SidePot", "template": "Prefabs/Pot",
    "components": {"Pot": [{"street": "Flop"}, {"label": ".."}]},
    "children": [{"name": "Label", "active": true}, {"name": "Extra"}]
  }]})");

  Transform& side = *table->GetTransform().Find("SidePot");
  const auto pots = side.GetGameObject().GetComponents<Pot>();
  ASSERT_EQ(pots.size(), 2);
  EXPECT_EQ(pots[0]->street, Street::Flop);
  EXPECT_TRUE(pots[0]->label->IsActiveInHierarchy());
  EXPECT_EQ(pots[1]->label, table);
  EXPECT_EQ(side.GetChildCount(), 3);
}

TEST_F(Templates, ABadOneNamesItsFileAndPlaceAndLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\n  nonsense", "parse error at line 3"},
      {R"({"components": {"Pott": {}}})", R"(Bad: no Engine.Component is called "Pott")"},
      {R"({"components": {"Behaviour": {}}})", "Bad: Engine.Behaviour is not a component that can"},
      {R"({"children": [{"name": "A", "components": {"Pot": {"colour": 1}}}]})",
       R"(Bad/A: Pot: there is no field "colour")"},
      {R"({"components": {"Pot": {"stakes": [{"chips": "many"}]}}})",
       "Bad: Pot: stakes: 0: chips: the value is a string, expected an integer"},
      {R"({"components": {"Pot": {"street": "River"}}})",
       R"(Bad: Pot: street: there is no Street "River")"},
      {R"({"components": {"Pot": {"label": "A"}}})",
       R"(Bad: Pot: label: there is no Engine.GameObject "A")"},
      {R"({"components": {"Pot": {"rules": "../settings"}}})", "Bad: Pot: rules: there is no"},
      // Only a reference's first steps go up.
      {R"({"children": [{"name": "A", "components": {"Pot": {"label": "../A/.."}}}]})",
       R"(Bad/A: Pot: label: there is no Engine.GameObject "../A/..")"},
      {R"({"components": {"Pot": {"label": "../.."}}})",
       R"(Bad: Pot: label: there is no Engine.GameObject "../..")"},
      {R"({"children": [{}]})", R"(Bad: a child has no "name")"},
      {R"({"children": [], "activ": false})", R"(Bad: an object has no "activ")"},
      {R"({"template": "Bad"})", "\"Bad\" refers to itself"},
  };
  for (const auto& [json, message] : cases) {
    // The same name is written anew each round, so a failed load must not be remembered, or the
    // next case would meet the old error.
    WriteResource("Bad.json", json);
    EXPECT_THAT([] { Resources::Load<Template>("Bad"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("Bad.json: " + message)));
  }
  // Some cases fail after part of their tree could have been built, and that part must be gone as
  // well.
  EXPECT_EQ(Scene::CountObjects(), 0);
}

}  // namespace
}  // namespace rivelane
