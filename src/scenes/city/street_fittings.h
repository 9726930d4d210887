#pragma once

#include "map/rides/chair_object.h"
#include "platform/physics/collider.h"
#include "platform/render/assets.h"

// What makes a model a seat or a lamp.
namespace vorn {

/// Adds light at night and nothing by day; for LightPoolMesh and BeaconBeamMesh.
const MaterialPtr& NightGlowMaterial();

/// A street light at `head`, and its pool on the ground below. The lamp's root needs a LightObject.
void AddStreetLight(Object& lamp, Vec3 head);

/// `surface` is where the sitter's seat touches, and `turn` the way the sitter faces: 0 along +z.
template <std::derived_from<ChairObject> Chair = ChairObject>
void AddSeat(Object& parent, Vec3 surface, float turn) {
  constexpr Vec3 kCushion{0.2f, 0.04f, 0.14f};
  Object& seat = parent.AddChild("Seat", surface);
  seat.SetLocalEuler(kUp * turn);
  seat.Add<BoxCollider>(kCushion, kUp * -kCushion.y / 2.0f);
  seat.Add<Chair>();
}

}  // namespace vorn
