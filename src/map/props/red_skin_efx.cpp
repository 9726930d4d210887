/*
 * Trigger contacts drive a tint routine: entering starts it, and leaving or being disabled stops
 * it and restores white.
 */
#include "map/props/red_skin_efx.h"

#include "core/yielder.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"

namespace vorn {

void RedSkinEfx::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &RedSkinEfx::Warm);
  contacts.onTriggerExit.Connect(*this, &RedSkinEfx::Cool);
}

void RedSkinEfx::Warm() {
  // A further entry restarts the fade at step 1 instead of running two fades at once.
  StopAllRoutines();
  Start(ChangeColor());
}

void RedSkinEfx::Cool() {
  // The routine must stop first, or its next step would redden the materials again.
  StopAllRoutines();
  ResetColor();
}

Routine RedSkinEfx::ChangeColor() {
  constexpr int kSteps = 40;
  constexpr float kFadePerStep = 0.01f, kStepSeconds = 0.1f;
  co_await NextFrame();
  for (int step = 1; step <= kSteps; ++step) {
    co_await Yielder::Get(kStepSeconds);
    // Green and blue fall from 0.99 at step 1 to 0.6 at step 40, while red stays at 1.
    const float left = 1 - static_cast<float>(step) * kFadePerStep;
    Tint({1, left, left, 1});
  }
}

void RedSkinEfx::Tint(Color color) {
  for (const MaterialPtr& material : skinMaterial) material->color = color;
}

}  // namespace vorn
