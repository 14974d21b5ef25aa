/*
 * Gives each object a fresh ID and a slot that holds it until the object expires and the slot is
 * zeroed, which turns its Refs false.
 */
#include "reflect/ref.h"

#include <deque>
#include <vector>

#include "base/immortal.h"

namespace rivelane {
namespace {

struct Slots {
  Object::Id* Take(Object::Id id) {
    if (vacant.empty()) return &all.emplace_back(id);
    Object::Id* slot = vacant.back();
    vacant.pop_back();
    *slot = id;
    return slot;
  }

  // A deque, since growing at the end leaves elements in place and Refs point at them.
  std::deque<Object::Id> all;
  std::vector<Object::Id*> vacant;
  Object::Id last_id = 0;
};

}  // namespace

Object::Object() : id_(++Immortal<Slots>().last_id), slot_(Immortal<Slots>().Take(id_)) {}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (!slot_) return;
  *slot_ = 0;
  Immortal<Slots>().vacant.push_back(slot_);
  slot_ = nullptr;
}

}  // namespace rivelane
