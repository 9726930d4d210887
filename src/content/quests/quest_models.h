#pragma once

#include "platform/render/assets.h"

// The models of the missions and the zone events, each about 1 unit per metre, standing on y = 0 and facing -z.
namespace vorn::quest_models {

/// A small gold-bound chest with a coin on top, about 0.5 wide.
MeshPtr Treasure();
/// A gift box with a ribbon, 0.5 on a side, centred on its middle.
MeshPtr RewardBox();
/// A pennant on a pole, 1.6 tall.
MeshPtr MissionFlag();
/// An arch of red posts and a beam hung with lanterns that glow at night, 6 wide and 4.5 tall.
MeshPtr EventArch();
/// A wheel of eight coloured slices on a post, 2.2 tall, its face towards -z.
MeshPtr RouletteStand();
/// A short rocket, the shell of a firework.
MeshPtr FireworkShell();

}  // namespace vorn::quest_models
