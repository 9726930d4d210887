/*
 * Registers the tool scenes by name and holds helpers that their builders share: a building placed
 * from a design, a plain camera, and a card. Registration runs no builder: each name gets a small
 * function that, when called, sets the screen to landscape and then builds the scene.
 */
#include "scenes/tools/tool_scenes.h"

#include "content/buildings/building_designs.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "scenes/kit/kit.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr Vec2 kCardSize{620, 0};

void Landscape(void (*build)()) {
  // Set before the build, so that the widgets are laid out for a landscape screen.
  Screen::SetOrientation(Orientation::Landscape);
  build();
}

}  // namespace

void RegisterToolScenes() {
  Scenes::Register("glb-export", [] { Landscape(BuildGlbExportScene); });
  Scenes::Register("capture", [] { Landscape(BuildCaptureScene); });
  Scenes::Register("thumbnails", [] { Landscape(BuildThumbnailScene); });
  Scenes::Register("palette", [] { Landscape(BuildPaletteScene); });
  Scenes::Register("load-test", [] { Landscape(BuildLoadTestScene); });
  Scenes::Register("bots", [] { Landscape(BuildBotsScene); });
  Scenes::Register("fly", [] { Landscape(BuildFlyScene); });
  Scenes::Register("camera-path", [] { Landscape(BuildCameraPathScene); });
  Scenes::Register("diagnostics", [] { Landscape(BuildDiagnosticsScene); });
  Scenes::Register("instanced-grid", [] { Landscape(BuildInstancedGridScene); });
  Scenes::Register("terrain", [] { Landscape(BuildTerrainScene); });
  Scenes::Register("korean-field", [] { Landscape(BuildKoreanFieldScene); });
  Scenes::Register("scaffold", [] { Landscape(BuildScaffoldScene); });
  Scenes::Register("canvas-test", [] { Landscape(BuildCanvasTestScene); });
  // Registered along with the scenes and not by the load-test builder, so the dummy's template
  // exists before that scene is opened.
  RegisterLoadTestTemplate();
}

Object& PlaceDesign(std::string_view key, Vec3 position, Object* parent) {
  const Ref<Object> copy = Instantiate(VornVoxelObject::kTemplate, {.parent = parent, .position = position});
  if (!copy) throw std::logic_error("the building template is not registered");
  const BuildingDesign& design = BuildingDesign::Named(key);
  copy->name = std::string(design.key);
  // Load takes saved building data, so the design is built and serialised first instead of being
  // handed over as an object.
  copy->Get<VornVoxelObject>()->Load(design.Build().Serialize());
  return *copy;
}

Camera& PageCamera() {
  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  auto& camera = eye.Add<Camera>();
  camera.background = Camera::Background::Color;
  camera.backgroundColor = theme::kPage;
  return camera;
}

Object& ToolCard(const Localized& title, const Localized& help) {
  Object& canvas = CityCanvas("Tool");
  Object& card = Place(Card(canvas, "Tool card"), Anchor::TopLeft, Vec2(theme::kMargin), kCardSize);
  Heading(card, title);
  Body(card, help);
  // Callers add their fields and buttons to the returned card, so these come after the heading and
  // the help.
  return card;
}

}  // namespace vorn
