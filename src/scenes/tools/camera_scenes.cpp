/*
 * Builds two scenes on the courtyard and its camera. In the first, the camera gets a component for
 * free flight, a label that shows its pose, and a stage whose commands switch or move it from
 * outside. In the second, a recorder is given five way points under one root; it first records
 * their poses on command and then plays the moves between them.
 */
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/cameras/camera_record.h"
#include "tools/cameras/simple_cam.h"

namespace vorn {
namespace {

/// Stands for whatever else moves the flying camera or switches it off: a developer checks with it that flying goes on
/// from where it was put, without a jump.
class FlyStage : public Component {
 public:
  Ref<SimpleCam> cam;

 private:
  void OnCreate() override {
    AddCommand("Switch", [this](bool on) {
      // Both commands do nothing while cam is empty; BuildFlyScene fills it right after adding the
      // component.
      if (cam) cam->SetEnabled(on);
    });
    AddCommand("Place", [this](float x, float y, float z, float yaw) {
      // Only the yaw is taken: pitch and roll go to zero. The present scale is handed back
      // unchanged, because the pose is set as a whole.
      if (cam) cam->object.SetLocalPose({x, y, z}, Euler(0, yaw, 0), cam->object.LocalScale());
    });
  }
};

}  // namespace

void BuildFlyScene() {
  auto& cam = BuildCourtyard().object.Add<SimpleCam>();
  Object& card = ToolCard(
      {.ko = "자유 비행 카메라", .en = "Free-fly camera"},
      {.ko =
           "W S A D: 앞뒤 좌우, Q E: 아래 위, 왼쪽 Shift: 10배 빠르게\n휠: 속도 2^0.2배씩\n오른쪽 버튼을 "
           "누른 채 끌기: 둘러보기\nEsc: 끝내기\ncall FlyStage Switch false|true: 끄고 켜기, call FlyStage Place x y z "
           "yaw: 밖에서 옮기기",
       .en = "W S A D: forward, back, left, right; Q E: down, up; Left Shift: ten times faster\nWheel: speed "
             "by 2^0.2 a notch\nDrag with the right button: look round\nEscape: quit\ncall FlyStage Switch false|true: "
             "off and on, call FlyStage Place x y z yaw: a move from outside"});
  auto& readout = Object::Create("PoseReadout").Add<PoseReadout>();
  readout.cam = cam;
  readout.label = Named(Caption(card, {}), "Pose");
  Object::Create("FlyStage").Add<FlyStage>().cam = cam;
}

void BuildCameraPathScene() {
  Camera& camera = BuildCourtyard();
  camera.object.SetLocalPose({0, 4, -12}, Euler(12, 0, 0), Vec3(1));  // far enough back to see every way point
  // Five way points: moves 0 to 1 and 2 to 3; 4 is never reached.
  constexpr Vec3 kPoints[] = {{-4, 1.5f, -4}, {4, 1.5f, -4}, {4, 3, 2}, {-4, 3, 2}, {0, 6, 6}};
  // The three tables are read with the index of kPoints, so a new way point needs a row in each,
  // and an entry in record.times below.
  constexpr Vec3 kAngles[] = {{10, 0, 0}, {10, 0, 0}, {25, 200, 0}, {25, 140, 0}, {40, 180, 0}};
  const Color kMarks[] = {palette::kBlossom, palette::kLeaf, palette::kWater, palette::kSand, palette::kStone};
  Object& points = Object::Create("WayPoints");
  for (size_t i = 0; i < std::size(kPoints); ++i) {
    Object& point = points.AddChild(fmt::format("WayPoint{}", i), kPoints[i]);
    point.SetEulerAngles(kAngles[i]);
    point.Add<MeshRenderer>(Model().Box({0, -0.15f, 0}, Vec3(0.3f), kMarks[i]).Finish());
  }
  auto& record = Object::Create("CameraRecord").Add<CameraRecord>();
  record.root = points;
  record.cam = camera.object;
  // One entry for each of the five points. The two moves start at 0 and 2, and those entries hold
  // their three seconds.
  record.times = {3, 0, 3, 0, 3};
  ToolCard({.ko = "카메라 경로", .en = "Camera path"},
           {.ko = "call CameraRecord TTTTT: 다섯 지점의 위치와 각도 기록\ncall CameraRecord Play: 0→1, 2→3을 각 "
                  "3초에 이동",
            .en = "call CameraRecord TTTTT: records the five way points' places and angles\ncall CameraRecord Play: "
                  "moves 0 to 1 and 2 to 3, three seconds each"});
}

}  // namespace vorn
