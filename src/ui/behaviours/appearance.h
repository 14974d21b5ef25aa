// Small components that change how their object, or what is below it, is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// Hands two fields, which a clip can drive, on to its image's material. Every graphic that shares
// the material shows the change.
class UVSetter : public Behaviour {
 public:
  std::string textureName = "_MainTex";
  Vector2 offset{0};
  Vector2 tiling{1};

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;

  Ref<Image> image_;  // Null unless its material has the texture.
};

// Puts every mesh renderer below it on one sorting layer.
class MeshRendererSortingLayer : public Behaviour {
 public:
  std::string sortingLayer;

 protected:
  void OnCreate() override;
};

// Spins its object about the vertical axis.
class Rotate : public Behaviour {
 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;

  Vector3 angles_{};
};

// Colours the images that were on and below its object when it was created.
class ChangeColorAllChildren : public Behaviour {
 public:
  void SetColor(rivelane::Color color);

  rivelane::Color Color = kWhite;  // For the scripts' own use.

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Image>> images_;
};

}  // namespace rivelane
