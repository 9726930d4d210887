#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace vorn {

// The cameras live upstairs; down here they are only handed on.
class CityExplorerForTaxi;
class SmoothCameraController;
class TaxiCameraController;

/// Constants, references and small helpers that the whole game shares.
class UserDefineFunction : public Component {
 public:
  static constexpr const char* kStructureTag = "Structure";
  static constexpr const char* kAvatarPreview = "AvatarPreview";
  static constexpr const char* kPurchaseState = "PurchaseStateButton";
  /// The object that carries the map loader.
  static constexpr const char* kMapLoader = "MapLoader";
  static constexpr const char* kAvatarState = "kAvatarStateButton";
  static constexpr int kMouseLeftButton = 0;
  static constexpr int kMouseRightButton = 1;
  static constexpr int kScroll = 2;
  static constexpr float kTopViewHeight = 25;
  static constexpr float kQuaterViewHeight = 15;
  /// The side of a map tile.
  static constexpr float kTileOffset = 5;
  static constexpr float kFogArea = 40;

  static inline Vec2 kFogDefault{45, 50};
  /// The largest x and z that the explorer cameras go to.
  static inline Vec2 MapMaxLength;

  // Each is taken from the first component to start while it is empty.
  static inline std::optional<Curve> animCurve;
  static inline Ref<CityExplorerForTaxi> taxiDestCam;
  static inline Ref<TaxiCameraController> taxCam;
  static inline Ref<SmoothCameraController> worldCam;

  std::optional<Curve> ac;
  Ref<CityExplorerForTaxi> taxiTV;
  Ref<TaxiCameraController> taxiExp;
  Ref<SmoothCameraController> worldExp;

  /// (360 - yaw + rot) mod 360, where yaw is that of the turn from `axis` into `to - from`. Keeps a negative sum's
  /// sign.
  static float CalcRotatingDegree(Vec3 axis, Vec3 from, Vec3 to, float rot);
  static void SetFogParam(float start, float end);
  static void SetFogParam(Vec2 startAndEnd) { SetFogParam(startAndEnd.x, startAndEnd.y); }
  static void SetFogColor(Color color);
  static void SetMapLength(Vec2 length) { MapMaxLength = length; }
  /// Whether a widget is selected, so that touches belong to the UI.
  static bool IsBolckedByUI();

 private:
  void OnStart() override;
};

}  // namespace vorn
