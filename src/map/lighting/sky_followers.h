#pragma once

#include "core/singleton.h"

namespace vorn {

/// Keeps rain or snow hovering above the local player.
class WeatherEffect : public Component {
 public:
  static constexpr float kHeight = 6.5f;

  Ref<Object> player;

  void SetTarget();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Keeps the sky's dome, which is its own object, centred under a pivot.
class EnviromentController : public Manager<EnviromentController> {
 public:
  Ref<Object> PivotTransform;
  Ref<Object> Clouds;

  void SetPivot(Object* pivot) { PivotTransform = pivot; }
  void onClouds() { Clouds->SetActive(true); }
  void offClouds() { Clouds->SetActive(false); }
  void onDoom() { object.SetActive(true); }
  void offDoom() { object.SetActive(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace vorn
