// The input as the files of a bundle, unpacked: each is a line with its name, then its content, and
// an empty line stands between two. Their templates are loaded, played and drawn.
#include <map>

#include "base/strings.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/stage.h"

namespace rivelane {
namespace {

// The text begins right after the parenthesis: a newline there would leave the first file with an
// empty name. Panel's child A uses the template Row, and both files name a child B, active in one
// and inactive in the other.
constexpr const char* kPanel = R"(Panel.json
{"components": {"Canvas": {"sortingOrder": 1}, "Camera": {"rect": [0, 0, 1, 1], "depth": 2},
  "CanvasScaler": {"uiScaleMode": 1, "referenceResolution": [90, 160], "matchWidthOrHeight": 0.5}},
 "children": [{"name": "A", "template": "Row", "layer": 5, "children": [{"name": "B", "active": true}]}]}

Row.json
{"components": {"RectMask": {}, "CanvasGroup": {"alpha": 0.5},
  "HorizontalLayoutGroup": {"padding": [1, 2, 3, 4], "spacing": 2, "childControlWidth": true},
  "ContentSizeFitter": {"horizontalFit": "PreferredSize"}},
 "children": [{"name": "B", "active": false, "components": {"Image": {"color": "#1F6F54"},
  "LayoutElement": {"minWidth": 4, "preferredWidth": 20, "flexibleWidth": 1}}}]})";

// The files disc.json and disc.svg share the path "disc", so FilesAt("disc") gives both and Paths
// lists it twice.
constexpr const char* kChip = R"(Chip.json
{"components": {"Canvas": {}}, "children": [{"name": "A", "components": {
  "Transform": {"anchorMin": [0, 0], "pivot": [0.5, 1], "sizeDelta": [20, 9],
    "localEulerAngles": [0, 10, 30], "localScale": [1, 2, 1]},
  "Image": {"sprite": "disc", "type": "Sliced", "preserveAspect": true, "material": "Felt"}}},
 {"name": "B", "components": {"RawImage": {"texture": "disc", "uvRect": [0, 0, 2, 1]}}}]}

disc.json
{"type": "Sprite", "texture": "disc", "border": [1, 1, 1, 1]}

disc.svg
<svg width="4" height="4"><circle r="2"/></svg>

Felt.json
{"type": "Material", "color": [1, 0, 0, 1], "mainTextureOffset": [0.5, 0], "mainTextureScale": [1, 2]})";

// The curve has a key of two numbers and one of four, so both forms are read.
constexpr const char* kLabel = R"(Label.json
{"components": {"Canvas": {}}, "children": [{"name": "A", "components": {
  "Text": {"text": "All <size=9>in</size>", "font": "Face", "fontSize": 12, "lineSpacing": 1.5,
    "alignment": "MiddleCenter", "verticalOverflow": 0},
  "TweenAnimation": {"property": "Scale", "to": [2, 2, 1], "duration": 0.1, "delay": 0.1,
    "loops": 3, "alternate": true, "ease": 4, "curve": {"keys": [[0, 0], [1, 1, 2, 0]]}}}}]}

Face.json
["Loma.otf"])";

// A chain of references: Win names the controller Big, Big builds on Small, and the state In of
// Small leads to the clip In. Among the clip's keys are pairs and one object that gives no time.
constexpr const char* kWin = R"(Win.json
{"components": {"Canvas": {}, "Animator": {"controller": "Big"}, "Animation": {"clips": ["In"]}},
 "children": [{"name": "A", "components": {"Image": {}}}]}

In.json
{"type": "AnimationClip", "loop": true, "tracks": [
  {"path": "A", "component": "Image", "field": "color.a", "keys": [[0, 0], [0.5, 1]]},
  {"path": "A", "component": "Transform", "field": "sizeDelta.x", "keys": [[0, 9], [0.3, 20]]},
  {"path": "A", "field": "active", "keys": [{"value": 0, "hold": true}, [0.1, 1]]}]}

Small.json
{"type": "AnimatorController", "defaultState": "In", "states": {"In": "In"}}

Big.json
{"type": "AnimatorOverrideController", "base": "Small", "overrides": {"In": "In"}})";

// The references go both ways: the root's Slider and Toggle name the child A, and the Button on A
// names its parent as "..".
constexpr const char* kControls = R"(Controls.json
{"components": {"Canvas": {}, "Slider": {"fillRect": "A", "value": 30, "maxValue": 120},
  "Toggle": {"isOn": true, "graphic": "A", "onValueChanged": [{"target": "A", "method": "SetActive"}]}},
 "children": [{"name": "A", "components": {"Image": {}, "Button": {"targetGraphic": "",
  "onClick": [{"target": "..", "method": "SetActive", "argument": false}]}}}]})";

// Serves the files of one input from memory. It holds views into the input and copies nothing
// until a file is read, so the input must outlive it.
class UnpackedFiles final : public AssetLibrary {
 public:
  explicit UnpackedFiles(std::string_view input) {
    // With three newlines in a row the third begins the next file, whose name is then empty.
    for (const std::string_view file : Split(input, "\n\n")) {
      // A file without a newline is all name and has empty content.
      const std::string_view name = file.substr(0, file.find('\n'));
      // The content keeps the newline after the name: "disc.svg\n<svg" is stored as "\n<svg". When
      // a name repeats, emplace keeps the first file.
      contents_.emplace(name, file.substr(name.size()));
    }
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& [file, content] : contents_) paths.emplace_back(PathOf(file));
    return paths;
  }

 private:
  // Cuts at the last dot, so "a.b.json" becomes "a.b". A name without a dot is its own path.
  static std::string_view PathOf(std::string_view file) { return file.substr(0, file.rfind('.')); }

  std::vector<std::string> FilesAt(std::string_view path) const override {
    std::vector<std::string> files;
    for (const auto& [file, content] : contents_) {
      if (PathOf(file) == path) files.emplace_back(file);
    }
    return files;
  }

  std::string Read(const std::string& file) const override {
    // Throws std::out_of_range for a name that is not in the map, so callers should pass the names
    // that FilesAt gave.
    return std::string(contents_.at(file));
  }

  // Sorted by name, so Paths, and with it the order of loading, does not depend on the order of
  // the files in the input.
  std::map<std::string_view, std::string_view> contents_;
};

void Run(std::string_view input) {
  UnpackedFiles files(input);
  Stage::Get().Perform(files, files.Paths());
}

}  // namespace

FuzzTarget TemplatesTarget() {
  Stage::Get();
  return {{kPanel, kChip, kLabel, kWin, kControls}, Run};
}

}  // namespace rivelane
