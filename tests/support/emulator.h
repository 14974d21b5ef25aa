// The emulator that runs this build's programs when they are built for another processor, as a
// shell command, or empty. A program that a test starts goes through it: the host has no handler
// that would run a foreign program by itself.
#pragma once

#include <string_view>

namespace rivelane {

#ifdef RIVELANE_EMULATOR
inline constexpr std::string_view kEmulator = RIVELANE_EMULATOR;
#else
inline constexpr std::string_view kEmulator;
#endif

inline constexpr bool kUnderEmulator = !kEmulator.empty();

}  // namespace rivelane
