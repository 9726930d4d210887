/*
 * Builds the courtyard shared by the sandbox exhibits and, for the platform exhibit, fills it with
 * a fountain, a video screen, a robot to steer and the widget gallery. BuildCourtyard sets the
 * fog, sunlight, ground and scenery and returns the main camera, so that an exhibit can adjust the
 * view afterwards.
 */
#include "content/sandbox/courtyard.h"

#include "content/modelling/palette.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/video/video_player.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sandbox/widget_gallery.h"
#include "scenes/sunlight.h"
#include "tools/stroller.h"

namespace vorn {
namespace {

void BuildFountain() {
  Object& spout = Object::Create("Fountain");
  spout.SetPosition({0, 0.5f, 1.3f});
  auto& spray = spout.Add<ParticleSystem>();
  spray.rate = 160;
  spray.spread = 13;
  spray.speed = {2, 2.6f};
  // Rising at 2 to 2.6 against a pull of 5, a drop is back at the spout's height after 2v/5, that
  // is 0.8 to 1.04 s. These lifetimes therefore end it at about that height or a little below;
  // change them together with speed or acceleration.
  spray.lifetime = {0.9f, 1.05f};
  spray.size = {0.04f, 0.08f};
  spray.acceleration = {0, -5, 0};
  spray.colors = {palette::kWater, palette::kGlass, palette::kSnow};
}

void BuildVideoScreen() {
  Object& screen = Object::Create("Video");
  screen.SetLocalPose({-1.6f, 1.325f, 3.54f}, {}, {1.96f, 1.1f, 1});
  auto& player = screen.Add<VideoPlayer>();
  player.file = Device::DataFolder() / "sandbox.mp4";
  // The clip is written anew on each build. A failed write is only logged, and the screen is still
  // made.
  if (!WriteFile(player.file, BouncingBallVideo())) Log::Warning("Cannot write {}", player.file.string());
  // The player is added first because the material shows its texture; unlit shading keeps the
  // picture independent of the sunlight.
  screen.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()),
                           Material::Make({.shading = Shading::Unlit, .mainTexture = player.texture}));
}

void BuildRobot(Object& canvas) {
  Object& robot = Object::Create("Robot");
  robot.SetLocalPose({-1.4f, 0, -1.2f}, Euler(0, -15, 0), Vec3(1));
  auto& skin = robot.Add<SkinnedMeshRenderer>(RobotMesh());
  // The bones are added in the order of RobotBones(), and the skinned mesh refers to them by
  // position in this list, so the order must be kept.
  for (const RobotBone& bone : RobotBones()) skin.bones.emplace_back(robot.AddChild(bone.name, bone.joint));

  auto& stroller = robot.Add<Stroller>();
  // With a height of 0.6 and its centre at 0.3, the capsule's foot is at the robot's origin, level
  // with the ground.
  stroller.body = robot.Add<CharacterController>(0.14f, 0.6f, Vec3(0, 0.3f, 0));
  stroller.body->stepOffset = 0.1f;
  stroller.animator = robot.Add<Animator>(RobotMotions());
  stroller.voice = robot.Add<AudioSource>();
  stroller.voice->clip = RobotChirp();
  stroller.joystick = HudJoystick(canvas);
  stroller.tally = Strong(Place(HudPill(canvas, "Tally"), Anchor::TopLeft, {448, 36}), {});
}

}  // namespace

Camera& BuildCourtyard() {
  // The environment is shared state, so these distances apply to whatever else is drawn in the
  // scene.
  Environment::Current().fogStart = 14;
  Environment::Current().fogEnd = 45;
  BuildSunlight().shadows = Shadows::Soft;

  Object& ground = Object::Create("Ground");
  ground.SetLayer(Layers::Number("VornTile"));
  // The collider takes the mesh from the renderer, so what is seen and what is walked on stay the
  // same.
  ground.Add<MeshCollider>(ground.Add<MeshRenderer>(CourtyardGround()).GetMesh());
  Object::Create("Scenery").Add<MeshRenderer>(CourtyardScenery());

  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  eye.SetLocalPose({0, 1.7f, -4}, Euler(14, 0, 0), Vec3(1));
  return eye.Add<Camera>();
}

void BuildPlatformExhibit(Object& canvas) {
  // Turns the returned camera a further 12 degrees to the side, on top of its downward tilt.
  BuildCourtyard().object.Rotate({0, 12, 0});
  BuildFountain();
  BuildVideoScreen();
  BuildRobot(canvas);
  BuildWidgetGallery(canvas);
}

}  // namespace vorn
