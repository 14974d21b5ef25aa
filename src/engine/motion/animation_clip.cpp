/*
 * Checks the tracks of a clip against reflected types and plays their curves onto objects. Setting
 * the tracks resolves their names once and gathers those that share a path, type and field into
 * one channel. Sampling then goes through the channels, looks up the child and component anew for
 * each, and writes the curve values.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/assets/json_assets.h"
#include "engine/scene/game_object.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

using reflect::Kind;
using reflect::Member;
using reflect::Type;

bool IsOn(float value) { return value >= 0.5F; }

Kind KindOf(const Member& field) { return field.GetShape().type->kind; }

Value ValueFor(const Member& field, float value) {
  switch (KindOf(field)) {
    case Kind::Boolean: return IsOn(value);
    case Kind::Integer: return Truncate<int>(std::round(value));
    default: return value;
  }
}

struct DrivenField {
  const Type* type = nullptr;
  const Member* field = nullptr;
  const Member* part = nullptr;
};

DrivenField Resolve(const AnimationTrack& track) {
  // The null type in this empty result is how Sample tells the object's own switch from a
  // component's field.
  if (track.component.empty() && track.field == "active") return {};
  const auto refusal = [&] {
    return FormatError(fmt::format("a curve cannot drive \"{}\" of {}", track.field,
                                   track.component.empty() ? "an object" : track.component));
  };
  const auto member_of = [&](const Type& type, std::string_view name) {
    const Member* member = type.FindMember(name);
    // Both are needed, because a field that is driven in part is read, changed and written back.
    if (!member || !member->getter || !member->setter) throw refusal();
    return member;
  };

  const std::vector<std::string_view> names = Split(track.field, ".");
  if (track.component.empty() || names.size() > 2) throw refusal();
  const Type& type = ClassNamed(track.component, reflect::TypeOf<Component>());
  DrivenField driven{&type, member_of(type, names[0])};
  if (names.size() == 2) {
    const Type& whole = *driven.field->GetShape().type;
    // An asset is shared, and a clip changes only what is the object's own.
    if (!whole.is_record || whole.IsA(reflect::TypeOf<Asset>())) throw refusal();
    driven.part = member_of(whole, names[1]);
  }
  // For "color.a" the kind of a counts, not that of color.
  const Kind kind = KindOf(driven.part ? *driven.part : *driven.field);
  if (kind != Kind::Number && kind != Kind::Integer && kind != Kind::Boolean) throw refusal();
  return driven;
}

}  // namespace

// Works on local lists and stores them at the end, so a track that is refused leaves the clip as
// it was.
void AnimationClip::SetTracks(std::vector<AnimationTrack> tracks) {
  std::vector<Channel> channels;
  float length = 0;
  for (const AnimationTrack& track : tracks) {
    const DrivenField driven = Resolve(track);
    auto channel = std::ranges::find_if(channels, [&](const Channel& other) {
      // Tracks for "color.r" and "color.a" of one component at one path meet here and become two
      // parts of a single channel.
      return other.field == driven.field && other.type == driven.type && other.path == track.path;
    });
    if (channel == channels.end()) {
      channel = channels.insert(channel, {track.path, driven.type, driven.field});
    }
    channel->parts.push_back({driven.part, track.curve});
    length = std::max(length, track.curve.EndTime());
  }
  tracks_ = std::move(tracks);
  channels_ = std::move(channels);
  length_ = length;
}

void AnimationClip::Sample(Ref<Transform> root, float time) const {
  for (const Channel& channel : channels_) {
    // Switching something on or off runs hooks, which may have destroyed the root.
    const Ref<Transform> child = root ? root->Find(channel.path) : nullptr;
    if (!child) continue;
    GameObject& object = child->GetGameObject();
    if (!channel.type) {
      // If several tracks switch the same object, the last one counts.
      object.SetActive(IsOn(channel.parts.back().curve.Evaluate(time)));
    } else if (const Ref<Component> component = object.GetComponent(*channel.type)) {
      channel.Apply(component, time);
    }
  }
}

void AnimationClip::Channel::Apply(const Value& component, float time) const {
  if (!parts.back().member) {
    return reflect::Set(*field, component, ValueFor(*field, parts.back().curve.Evaluate(time)));
  }
  // Angles do not read back as they were written: past 90 degrees about x, the other two flip. So
  // those that the clip leaves out are 0, where any other field keeps what it has.
  const bool is_rotation = ToLower(field->name).ends_with("eulerangles");
  const Value whole =
      is_rotation ? field->GetShape().type->create() : reflect::Get(*field, component);
  for (const auto& [member, curve] : parts) {
    reflect::Set(*member, whole, ValueFor(*member, curve.Evaluate(time)));
  }
  // One write for all the parts, so the field's setter runs once, with the finished value.
  reflect::Set(*field, component, whole);
}

}  // namespace rivelane
