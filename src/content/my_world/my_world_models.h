#pragma once

#include "content/city/scenery_kit.h"

namespace vorn {

/// The four dioramas of a personal world, in the theme pickers' numbering: 0 Amusement Park, 1 City Street,
/// 2 Campground (outdoors), 3 Townhouse (indoors).
inline constexpr int kMyWorldLooks = 4;

/// The diorama's ground and fixed scenery, centred on the origin, its front toward -z. Slots are left as bare plots.
const SceneryModel& MyWorldGroundModel(int look);
/// An empty building plot of 5 x 5 with its number's marks, to stand under a slot.
const SceneryModel& MyWorldPlotModel(int look);
/// The world's title sign; its board faces -z at `MyWorldSignBoard`.
const SceneryModel& MyWorldSignModel(int look);
inline constexpr Vec3 kMyWorldSignBoard{0, 1.45f, -0.09f};
inline constexpr Vec2 kMyWorldSignSize{2.6f, 0.7f};

// Props that only these dioramas have.
const SceneryModel& TentModel(int variant);
const SceneryModel& CampfireModel();
const SceneryModel& SofaModel();
const SceneryModel& BookshelfModel();
/// Its bulb at `kFloorLampBulb`.
const SceneryModel& FloorLampModel();
inline constexpr Vec3 kFloorLampBulb{0, 1.35f, 0};

/// Half the side of each diorama's ground.
inline constexpr float kMyWorldHalfSide = 16;
/// The slot centres, in slot order: two rows of three.
Vec3 MyWorldSlotPosition(int slot);

}  // namespace vorn
