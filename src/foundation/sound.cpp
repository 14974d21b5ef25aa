/*
 * Gives a sound its enumerator's own spelling, taken from the shared list, so enumeration and
 * names cannot drift apart.
 */
#include "foundation/sound.h"

namespace rivelane {

std::string ToString(Sound::AudioType type) {
#define RIVELANE_CASE(name) \
  case Sound::AudioType::name: return #name;

  switch (type) {
    RIVELANE_CASE(Unknown)
    RIVELANE_AUDIO_TYPES(RIVELANE_CASE)
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace rivelane
