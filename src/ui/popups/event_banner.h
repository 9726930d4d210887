#pragma once

#include <vector>

#include "platform/widgets/graphic.h"

namespace vorn {

/// While shown, slides a ring of banners past, one width at a time.
class EventPopUpSliderEfx : public Component {
 public:
  /// The one on show comes first, so the order changes as the ring turns.
  std::vector<Ref<Picture>> images;
  std::vector<SpritePtr> spriteEng, spriteKor;
  bool repeated = true;
  /// Seconds between two slides.
  float waitTime = 2;
  /// The share of the remaining way that a slide covers in a second.
  float moveSpeed = 2.5f;

  void SetSprite(int language);

 private:
  void OnCreate() override;
  void OnEnable() override { Start(Turn()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Turn();
};

}  // namespace vorn
