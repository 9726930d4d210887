#pragma once

#include "platform/physics/collider.h"
#include "player/control/rideable.h"

namespace vorn {

/// A vehicle that players ride: a bus. A bus stop says when it may be boarded or left; getting on points the camera at
/// it and counts for the bus-ride mission.
class VornTraffic : public Component, public PublicTransport {
 public:
  std::string OwnerName;
  Ref<Object> Owner;
  Vec3 PlayerSitdownPosition;
  /// The play camera's first-person place while riding.
  Vec3 CameraPosition;
  /// Set by rideOn, cleared by rideOff; true from the start, and read only by GetRideState.
  bool RideState = true;
  /// The bus stands in a stop's trigger volume.
  bool Ridable = false;

  void SetOwner(const std::string& riderName, Object& rider) override;
  void rideOn() override;
  void rideOff() override;
  bool IsRidable() const override { return Ridable; }
  Vec3 GetRidePos() const override { return PlayerSitdownPosition; }
  Vec3 GetCameraPos() const { return CameraPosition; }
  bool GetRideState() const { return RideState; }
  const std::string& GetOwner() const { return OwnerName; }
};

/// A trigger volume at the roadside: a bus that comes in may be boarded, and the board says so in the player's
/// language; a local player inside stands at a stop.
class BusStop : public Component {
 public:
  std::string BusStopName;     ///< Korean.
  std::string BusStopNameEng;  ///< English.

 protected:
  void OnCreate() override;

 private:
  void Entered(Collider& other);
  void Left(Collider& other);
  void Touched(Collider& other, bool inside);
  void Tell(bool arrived) const;
};

}  // namespace vorn
