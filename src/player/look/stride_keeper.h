#pragma once

#include "platform/animation/animator.h"

namespace vorn {

/// Slows a giant's steps and quickens a tiny avatar's, so that their feet keep pace with the ground too.
class StrideKeeper : public Component {
 public:
  /// The scale for which the gaits were made.
  float naturalScale = 1;

 private:
  void OnCreate() override { animator = object.Get<Animator>(); }
  void OnFrame() override;

  Ref<Animator> animator;
};

}  // namespace vorn
