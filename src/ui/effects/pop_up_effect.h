#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/graphic.h"

namespace vorn {

/// Opens its element in ten or twenty steps each time it is shown, and puts it right again when it is hidden.
class PopUpEffect : public Component {
 public:
  enum Efx { SizeUp = 1, AlphaFade = 2, Fold = 4, Rotate = 8 };
  enum class Speed { Slow, Normal, Fast };

  explicit PopUpEffect(int effects = 0, Speed pace = Speed::Normal) : efx(effects), speed(pace) {}

  int efx;
  Speed speed;
  /// Takes for `graphics` those on and below the element that are opaque when it is created.
  bool autoMatch = true;
  /// What AlphaFade fades.
  std::vector<Ref<Graphic>> graphics;

 private:
  /// So many steps, each of this size.
  struct Leg {
    int steps;
    float change;
  };

  void OnCreate() override;
  void OnEnable() override { Start(Open()); }
  void OnDisable() override;
  Routine Open();
  Routine Play(Efx effect, std::vector<Leg> legs);
  void Begin(Efx effect);
  void Change(Efx effect, float amount);
  void Reset(Efx effect);

  int begun = 0;
  float alpha = 1;
  std::optional<Vec3> hiddenScale;
};

}  // namespace vorn
