/*
 * Gives each Tracked a slot and that slot's current generation. Ending the lifetime raises the
 * generation, so all copies of the Lifetime stop matching, and the slot can be reused.
 */
#include "platform/scene/ref.h"

#include <vector>

namespace vorn {
namespace {

struct Slots {
  std::vector<uint32_t> generations{0};  // Slot 0 stands for "nothing".
  std::vector<uint32_t> unused;
};

Slots& TheSlots() {
  static auto& slots = *new Slots;  // Never destroyed: static Refs may be tested during exit.
  return slots;
}

}  // namespace

const uint32_t* Lifetime::generations = nullptr;

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    // Growing the vector may move the array that Alive reads.
    Lifetime::generations = slots.generations.data();
  }
  lifetime.slot = slots.unused.back();
  lifetime.generation = slots.generations[lifetime.slot];
  slots.unused.pop_back();
}

void Tracked::EndLifetime() {
  // Keeps a slot from being returned twice when the destructor follows an earlier call.
  if (!Alive()) return;
  ++TheSlots().generations[lifetime.slot];
  TheSlots().unused.push_back(lifetime.slot);
}

}  // namespace vorn
