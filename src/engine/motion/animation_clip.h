// Curves that drive the fields of an object and its children. docs/motion.md shows how a clip is
// written.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/motion/animation_curve.h"
#include "engine/scene/transform.h"
#include "reflect/value.h"

namespace rivelane {

struct AnimationTrack {
  std::string path;       // From the animated object to a child; empty for itself.
  std::string component;  // Empty for the object, whose one field is "active".
  std::string field;      // A number or a switch, or a part of a field such as "color.a".
  AnimationCurve curve;
};

class AnimationClip : public Asset {
 public:
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  // Throws if one names a class or a field that cannot be driven.
  void SetTracks(std::vector<AnimationTrack> tracks);

  // In seconds, to the last key of any track.
  float Length() const { return length_; }

  // Sets the fields as they are at `time`. Children and components that are missing are skipped.
  void Sample(Ref<Transform> root, float time) const;

  bool loop = false;

 private:
  // The tracks of one field, so that its parts change together.
  struct Channel {
    struct Part {
      const reflect::Member* member;  // Null for the whole field.
      AnimationCurve curve;
    };

    void Apply(const Value& component, float time) const;

    std::string path;
    const reflect::Type* type;  // Null, like the field, for the object's "active".
    const reflect::Member* field;
    std::vector<Part> parts;
  };

  std::vector<AnimationTrack> tracks_;
  std::vector<Channel> channels_;
  float length_ = 0;
};

}  // namespace rivelane
