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

/// A hearth whose fire glows at night, against a wall behind it (+z).
const SceneryModel& FireplaceModel();
/// A low table for the middle of a room.
const SceneryModel& CoffeeTableModel();
/// A lamp's bulb round its origin, for a material of its own.
MeshPtr MyWorldBulbMesh();
/// A pane facing -z, for a material of its own; it fills one of the Townhouse's windows.
MeshPtr MyWorldWindowPaneMesh();
/// The centres of the Townhouse's window panes, just before the back wall.
std::vector<Vec3> TownhouseWindows();

/// Where each theme's thumbnail camera stands and what it looks at, and its vertical field of view.
inline constexpr Vec3 kMyWorldThumbnailEye{0, 13, -21};
inline constexpr Vec3 kMyWorldThumbnailTarget{0, 0, 2.5f};
inline constexpr float kMyWorldThumbnailFieldOfView = 45;

/// Half the side of each diorama's ground.
inline constexpr float kMyWorldHalfSide = 16;
/// The slot centres, in slot order: two rows of three.
Vec3 MyWorldSlotPosition(int slot);

}  // namespace vorn
