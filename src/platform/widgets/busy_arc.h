#pragma once

#include "platform/widgets/graphic.h"

namespace vorn {

/// Turns the picture of its object into an arc that runs round and breathes, on real time.
class BusyArc : public Component {
 private:
  static constexpr float kDegreesPerSecond = 400;
  static constexpr float kBreathSeconds = 0.8f;

  void OnFrame() override {
    seconds += Time::RealDelta();
    Picture& arc = *object.Get<Picture>();
    arc.fill = Picture::Fill::Radial;
    arc.fillAmount = Lerp(0.2f, 0.55f, SmoothStep(PingPong(seconds / kBreathSeconds, 1)));
    object.SetLocalEuler({0, 0, -Repeat(seconds * kDegreesPerSecond, 360)});
  }

  float seconds = 0;
};

}  // namespace vorn
