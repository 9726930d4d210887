#pragma once

#include <array>

#include "core/scene_names.h"
#include "map/lighting/sun_modifier.h"
#include "platform/render/assets.h"
#include "platform/scene/object.h"

// The city, "rswScene". Each of its parts is built by one function, in a file of its own.
namespace vorn {

class EnviromentController;

/// Must be the second scene to be registered.
void RegisterCity();

/// The back end's client, sound, the pools and the frame tick.
void BuildCityServices();
/// The loader, the zone's walls and attractions, and the viewer.
void BuildCityMap();
/// Sun, sky, weather and the night's lighting.
void BuildCitySky();
/// The skies of weather 0 and of the other two.
const SkyLook& ClearSky();
const SkyLook& OvercastSky();
/// The effects of weathers 1 and 2, rain and snow, hidden; they follow the camera.
std::array<Ref<Object>, 2> BuildWeather();
/// The cloud layer round the player, drawn with `simpleSky`, whose texture holds the day's and the night's halves.
EnviromentController& BuildSkyDome(MaterialPtr& simpleSky);
void BuildCityNewspaper();
/// The connection, the room's events and the scene's remote calls.
void BuildCityRoom();
/// The registry, the camera rig and the net under the map. After the HUD and the minimap.
void BuildCityPlayer();

}  // namespace vorn
