// Plays the example as a person would: by what is on the screen, and with the pointer.
#pragma once

#include <string_view>

namespace rivelane::Autoplayer {

// Paths in the scene.
constexpr std::string_view kFirstRoom = "Lobby/Rooms/Content/Cell 1/Room/Join";
constexpr std::string_view kCall = "Table/Actions/Call";
constexpr std::string_view kResult = "Table/Result";
constexpr std::string_view kErrorButton = "ContentSizeFitter/Button_Close";

bool Sees(std::string_view path);

// Clicks the middle of the object in the next frame, unless it is hidden or something covers it.
// Gives whether it does.
bool Click(std::string_view path);

// For one frame: closes an error popup, joins the first room, or checks or calls.
void PlayOn();

}  // namespace rivelane::Autoplayer
