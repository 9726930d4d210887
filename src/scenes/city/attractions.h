#pragma once

#include "backend/records/zone.h"
#include "platform/render/assets.h"
#include "platform/storage/files.h"

namespace vorn {

class Object;
class VideoPlayer;

/// Builds what moves or is operated in a zone, at the places that its layout names. A zone that the game has no layout
/// of gets nothing.
void BuildAttractions(const VornZoneData& zone);

/// A lighthouse's beam: it adds light at night and nothing by day.
const MaterialPtr& NightGlowMaterial();

/// A screen on legs. Its player has the city's clip, and waits to be started.
VideoPlayer& BuildVideoScreen(Object& root);

/// The clip in the profile's cache. Making it takes longer than a frame, so the program asks once before its first.
Path CityClipFile();

}  // namespace vorn
