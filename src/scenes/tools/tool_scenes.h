#pragma once

#include <string>

#include "core/language.h"
#include "platform/scene/object.h"

// Scenes of developer tools. They come after every scene of the game, so they have no build index that the game
// counts on, and are opened by name: `lumbrovanter --scene capture`. Each drives its tool through `call` steps, and
// shows what to type on a card.
namespace vorn {

class Camera;

void RegisterToolScenes();

/// The scenes, one a file.
void BuildGlbExportScene();
void BuildCaptureScene();
void BuildThumbnailScene();
void BuildPaletteScene();
void BuildLoadTestScene();
void BuildBotsScene();
void BuildFlyScene();
void BuildCameraPathScene();
void BuildDiagnosticsScene();
void BuildInstancedGridScene();
void BuildTerrainScene();
void BuildKoreanFieldScene();
void BuildScaffoldScene();
void BuildCanvasTestScene();

/// "HumanDummy", the load-test client's body, which rooms let players copy.
void RegisterLoadTestTemplate();

/// A voxel building of the seeded city, loaded into a copy of the world's building template.
Object& PlaceDesign(std::string_view key, Vec3 position, Object* parent = nullptr);

/// The main camera of a scene of widgets alone: it shows a plain page.
Camera& PageCamera();

/// The card at the top left that says what the scene is for and which commands it has.
Object& ToolCard(const Localized& title, const Localized& help);

}  // namespace vorn
