#pragma once

#include "platform/image/image.h"
#include "platform/render/mesh.h"

// What the land view shows in the world and on the building card.
namespace vorn {

/// A red post box on a post, about 0.9 tall, standing on its base at the origin.
MeshPtr MailBoxMesh();
/// A thin white frame that lies just above a 5-unit tile, with its centre at the origin; vertex colours white, so a
/// material tint colours it.
MeshPtr PlotFrameMesh();
/// The certificate's round seal: 0 Seoul, 1 Busan. Square, with transparent corners.
Image CityStamp(int city);

}  // namespace vorn
