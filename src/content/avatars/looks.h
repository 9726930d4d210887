#pragma once

#include "backend/records/avatar.h"
#include "content/avatars/skeleton.h"

// The meshes of avatars, all skinned to the one skeleton. Each is made when first asked for, and then shared.
namespace vorn {

inline constexpr int kBodyCount = static_cast<int>(CharacterTypes::eCnt);
/// How many alternatives each slot of a modular body has.
inline constexpr int kAlternativeCount = 3;

skeleton::Physique PhysiqueOf(CharacterTypes modularType);
const MeshPtr& PartMesh(CharacterTypes modularType, Parts slot, int alternative);
/// As the shop's catalogue knows it: "ManAShirt_B".
std::string PartName(CharacterTypes modularType, std::string_view slotWord, int alternative);

const MeshPtr& CostumeMesh(CharacterTypes oneBodyType);

/// A plump heart round the origin, one unit wide.
MeshPtr HeartMesh();
/// A dark disc that fades toward its rim, for a blended material.
MeshPtr BlobMesh();

}  // namespace vorn
