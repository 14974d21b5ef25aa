/*
 * Buffers input in two lists: Inject collects events for the next frame, and BeginFrame makes them
 * the current ones, which the queries read until the next BeginFrame. An event injected in the
 * middle of a frame therefore cannot change that frame's answers.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rivelane {
namespace {

std::vector<InputEvent> next_frame;
std::vector<InputEvent> this_frame;

}  // namespace

void Input::Inject(const InputEvent& event) { next_frame.push_back(event); }

// The span views this_frame itself, so it must not be kept past the next BeginFrame.
std::span<const InputEvent> Input::Events() { return this_frame; }

bool Input::WasPointerPressed() {
  return std::ranges::any_of(this_frame, [](const InputEvent& event) {
    return event.kind == InputEvent::Kind::PointerDown && event.button == PointerButton::Primary;
  });
}

bool Input::WasBackKeyPressed() {
  return std::ranges::count(this_frame, InputEvent::Kind::BackKey, &InputEvent::kind) > 0;
}

void Input::BeginFrame() { this_frame = std::exchange(next_frame, {}); }

}  // namespace rivelane
