/*
 * Emits bursts from one shared particle system in an endless routine, started whenever the object
 * is enabled.
 */
#include "quests/fireworks_show.h"

#include "core/yielder.h"

namespace vorn {

void FireworksShow::OnCreate() {
  AddSetting("lowest", lowest);
  AddSetting("highest", highest);
  AddSetting("interval", interval);
}

void FireworksShow::OnEnable() { Start(Show()); }

Routine FireworksShow::Show() {
  while (true) {
    Burst();
    // The interval is read anew each round, so a changed setting counts from the next wait.
    co_await Yielder::Get(interval);
  }
}

void FireworksShow::Burst() {
  if (!sparks) return;
  RandomSource& random = Random();
  const Vec3 offset{random.Range(-halfArea.x, halfArea.x), random.Range(lowest, highest),
                    random.Range(-halfArea.y, halfArea.y)};
  sparks->object.SetPosition(object.Position() + object.Rotation() * offset);
  // The upper end is excluded: three sets give 0 to 2.
  if (!colourSets.empty()) sparks->colors = colourSets[random.Range(0, static_cast<int>(colourSets.size()))];
  sparks->Emit(sparksPerBurst);
}

}  // namespace vorn
