#include "content/modelling/palette.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/capture/screen_capture.h"
#include "tools/capture/transparency_capture.h"

namespace vorn {
namespace {

/// Where each captured object stands in turn, in front of the camera.
constexpr Vec3 kStage{0, 0, 1};
const char* const kCaptured[] = {"teacup", "rocket", "mushroom"};

/// A half-see-through pane of glass on a stand, to show that opacity comes through.
Object& GlassPane() {
  Object& pane = Object::Create("glass");
  pane.SetLayer(Layers::Number("VoxelObject"));
  pane.SetLocalPose(kStage + Vec3(0, 1, 0), {}, {1.6f, 1.6f, 0.1f});
  const MaterialPtr glass = Material::Make({.blend = Blend::Alpha, .color = palette::kWater.WithAlpha(0.5f)});
  pane.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()), glass);
  return pane;
}

}  // namespace

void BuildCaptureScene() {
  Camera& view = BuildCourtyard();
  view.object.Add<ScreenCapture>();

  // Sees the captured objects alone, with no fog or bloom to break the sum of the two renders.
  Object& lens = Object::Create("Capture Camera");
  lens.SetPosition(kStage + Vec3(0, 2.4f, -7));
  lens.LookAt(kStage + Vec3(0, 1.5f, 0));
  auto& camera = lens.Add<Camera>();
  camera.cullingMask = Layers::Mask("VoxelObject");
  camera.useEnvironment = false;
  camera.SetEnabled(false);

  auto& capture = Object::Create("TransparencyCapture").Add<TransparencyCapture>();
  capture.cam = camera;
  for (const char* key : kCaptured) capture.target.emplace_back(PlaceDesign(key, kStage));
  capture.target.emplace_back(GlassPane());
  for (const Ref<Object>& shown : capture.target) shown->SetActive(false);

  // Stands on the lawn for the screenshot key, clear of the card, and on a layer that the capture camera leaves out.
  PlaceDesign("cake", {2.8f, 0, 2.5f}).SetLayerOfTree(Layers::Number("Default"));

  ToolCard({.ko = "캡처", .en = "Capture"},
           {.ko = "F12: 스크린샷, 시간 멈춤 · F11: 시간 다시 흐름\ncall TransparencyCapture Capture: 다음 물체를 "
                  "투명 배경으로 저장\ncall Camera AA: 화면 크기 기록",
            .en = "F12: screenshot, time stops · F11: time runs again\ncall TransparencyCapture Capture: saves the "
                  "next object on a clear background\ncall Camera AA: logs the screen sizes"});
}

}  // namespace vorn
