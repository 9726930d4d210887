#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/render/assets.h"
#include "platform/scene/component.h"

namespace vorn {

/// Reddens some materials over four seconds after anything enters its object's trigger, until anything leaves it.
class RedSkinEfx : public Component {
 public:
  std::vector<MaterialPtr> skinMaterial;

  Routine ChangeColor();
  void ResetColor() { Tint(kWhite); }

 private:
  void OnCreate() override;
  void OnDisable() override { Cool(); }
  void Warm();
  void Cool();
  void Tint(Color color);
};

}  // namespace vorn
