#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Drives its element's alpha, scale, position and rotation along curves. Stopped, it leaves them as they are.
class UIAnimationEfx : public Component {
 public:
  enum Efx { Alpha = 1, Scale = 2, Position = 4, Rotation = 8 };

  struct Tween {
    /// Its value is the alpha, or the way from `start` to `end`.
    Curve curve;
    Vec3 start, end;
    bool loop = false;
    float loopDelay = 0;
    /// The pace at which the curve is played.
    float intensity = 1;
  };

  int efx = 0;
  bool autoPlay = true;
  /// What Alpha drives.
  std::vector<Ref<Graphic>> graphics;
  Tween alphaFade, scale, position, rotation;

  void Play();
  void Stop() { StopAllRoutines(); }
  /// Takes every graphic on and below the element.
  void AutoSetUp();

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  const Tween& TweenOf(Efx effect) const;
  void Apply(Efx effect, float value);
  Routine Run(Efx effect);
};

}  // namespace vorn
