/*
 * Builds three scenes for trying movement: an avatar with a ball and a crate, a simpler controller
 * on a floor that follows it, and a taxi sent to a chosen point. The first two share one
 * playground with its managers, joystick and orbiting camera, then add their own props. The taxi
 * scene has no avatar and switches between two cameras of its own. Buttons and lists connect
 * straight to methods of the Playground and SandboxTaxi components.
 */
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "core/update_manager.h"
#include "core/user_define_function.h"
#include "multiplayer/rpc_manager.h"
#include "platform/render/renderer.h"
#include "player/avatars/friends_manager.h"
#include "player/cameras/real_cam_controller.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/planes.h"
#include "player/main_player_legacy.h"
#include "scenes/kit/kit.h"
#include "scenes/player/player_parts.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sunlight.h"
#include "tools/playground.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using namespace theme;

// Takes the model by reference, so a chain that starts from a temporary Model() works too: Finish
// runs before that temporary ends.
Object& Toy(std::string name, Vec3 position, Model& model) {
  Object& toy = Object::Create(std::move(name));
  toy.SetPosition(position);
  toy.Add<MeshRenderer>(model.Finish());
  return toy;
}

Playground& BuildPlayground(Object& canvas) {
  Object::Create("UpdateManager").Add<UpdateManager>();
  Object::Create("FriendsManager").Add<FriendsManager>();
  Object& calls = Object::Create("RPCManager");
  // The right side of an assignment is evaluated first, so the RoomView is on the object before
  // the RPCManager is added.
  calls.Add<RPCManager>().pv = calls.Add<RoomView>();
  ThirdPersonCamera& orbit = BuildPlayerRig(&HudJoystick(canvas));
  orbit.curYRot = 0;
  Object::Create("CameraCollider").Add<CameraCollider>().thirdPersonCam = orbit;

  auto& playground = Object::Create("Playground").Add<Playground>();
  SideButton(canvas, 0, {.ko = "점프", .en = "Jump"}, "north").onClick.Connect(playground, &Playground::Jump);
  return playground;
}

throwObject& BuildBall() {
  constexpr float kRadius = 0.1f;
  Object& ball = Toy("Ball", {0.6f, 1, -0.6f}, Model().Ball({}, Vec3(kRadius), palette::kRed));
  // On the avatar's layer, which the avatar walks through while it carries the ball.
  ball.SetLayer(Layers::Number("PseudoAmbient"));
  ball.Add<SphereCollider>(kRadius);
  auto& thrown = ball.Add<throwObject>();
  // The thrown component works through these references, so the ball names itself as the thing to
  // pick up and its own body as the one to move.
  thrown.pickup = ball;
  thrown.rb = ball.Add<RigidBody>();
  thrown.rb->mass = 8;
  thrown.rb->drag = 0.5f;
  thrown.rb->bounciness = 0.5f;
  return thrown;
}

// The tag marks the eye as a main camera. The taxi scene makes two, and keeps one of them hidden
// at the start.
Camera& AddEye(Object& parent, Vec3 eulerAngles) {
  Object& eye = parent.AddChild("Camera");
  eye.tag = Camera::kMainTag;
  eye.SetLocalEuler(eulerAngles);
  return eye.Add<Camera>();
}

}  // namespace

Button& SideButton(Object& canvas, int row, const Localized& text, const std::string& icon) {
  // Row 0 sits at the margin, and each further row is one tap size and two steps higher.
  return Place(HudTextButton(canvas, text, icon), Anchor::BottomRight,
               {kMargin, kMargin + row * (kTapSize + 2 * kStep)});
}

void BuildPlayerExhibit(Object& canvas) {
  Camera& inset = BuildCourtyard();
  // The courtyard's camera gives up the main tag to the player's orbiting camera and becomes an
  // inset. Depth 1 draws it later, and its viewport stops at 0.98 and 0.97, just short of the
  // screen's edges.
  inset.object.tag.clear();
  inset.depth = 1;
  inset.viewport = {0.74f, 0.7f, 0.24f, 0.27f};
  inset.object.Add<RealCamController>().Offset = {1.2f, 1.6f, -1.2f};

  Playground& playground = BuildPlayground(canvas);
  playground.start = {0, 0.1f, -1.2f};
  // Must be set before the Throw button below, which dereferences it to connect.
  playground.ball = BuildBall();
  playground.crate = Toy("Crate", {-1.2f, 0.05f, 0}, Model().SoftBox({}, Vec3(0.3f), 0.02f, palette::kWood));
  SideButton(canvas, 1, {.ko = "공 던지기", .en = "Throw"}, "sports_handball")
      .onClick.Connect(*playground.ball, [ball = playground.ball] { ball->throwing = true; });
  SideButton(canvas, 2, {.ko = "공 들기", .en = "Pick up"}, "pan_tool").onClick.Connect(playground, &Playground::Grab);

  auto& ways = Place(DropDownBox(canvas, "Crate", {"■", "+z", "-z", "-x", "+x", "+y", "-y"}), Anchor::TopLeft,
                     {448, kMargin}, {200, 0});
  ways.onValueChanged.Connect(playground, &Playground::Push);
}

void BuildSimplePlayerExhibit(Object& canvas) {
  constexpr Vec3 kFloor{3, 0.2f, 3};
  BuildSunlight();
  canvas.Add<UIManager>();
  BuildPlayground(canvas).simple = true;

  Object& floor = Toy("TreadMill", {}, Model().SoftBox(-kUp * kFloor.y, kFloor, 0.04f, palette::kGrass));
  // The mesh is placed by its base and the collider by its centre, hence 0.2 down for one and 0.1
  // for the other. Both fill y from -0.2 to 0, so the avatar walks at height 0.
  floor.Add<BoxCollider>(kFloor, -kUp * kFloor.y / 2.0f);
  auto& mill = floor.Add<TreadMill>();
  // The floor gets its target from the spawn event, because the avatar is not at hand while the
  // scene is being built.
  MainPlayerLegacy::onPlayerSpawned.Connect(mill, [&mill] { mill.SetTarget(LocalAvatar::object); });

  // Something that stands still, by which to see the walk.
  Model posts;
  // Twelve posts, 30 degrees apart and 5 units out, well clear of a floor that reaches 1.5 from
  // its middle.
  posts.Around(12, [&](int) {
    posts.Cylinder({0, -3, 5}, 0.25f, 4, palette::kCream).Ball({0, 1.2f, 5}, Vec3(0.4f), palette::kPink);
  });
  Toy("Posts", {}, posts);
}

void BuildTaxiExhibit(Object& canvas) {
  constexpr float kReach = 3.5f;
  BuildCourtyard().object.SetActive(false);
  // The map length and the collider below share kReach. The collider is 7 wide, 3.5 each way from
  // the origin, and lies on the Minimap layer.
  UserDefineFunction::SetMapLength(Vec2(kReach));
  Object& map = Object::Create("Map");
  map.SetLayer(Layers::Number("Minimap"));
  map.Add<BoxCollider>(Vec3(2 * kReach, 0.01f, 2 * kReach));

  Model cab;
  cab.SoftBox({0, 0.1f, 0}, {0.5f, 0.2f, 1}, 0.04f, palette::kYellow);
  cab.Taper({0, 0.3f, -0.05f}, {0.46f, 0.18f, 0.6f}, {0.4f, 0.4f}, palette::kGlass);
  cab.Box({0, 0.48f, -0.05f}, {0.2f, 0.06f, 0.1f}, palette::kSnow);
  // Two wheels are drawn at x 0.23 and mirrored to the other side, which makes four.
  cab.Mirrored([&] {
    for (const float z : {-0.3f, 0.3f}) cab.Ball({0.23f, 0.13f, z}, {0.05f, 0.11f, 0.11f}, palette::kInk);
  });
  auto& taxi = Toy("Taxi", {0, 0, 0}, cab).Add<SandboxTaxi>();

  taxi.explorer = Object::Create("Explorer").Add<CityExplorerForTaxi>();
  // Looks straight down from 9 units up. curruentTargetHeight is the same 9, so the camera starts
  // at its target height.
  taxi.explorer->object.SetLocalPose(kUp * 9.0f, Euler(90, 0, 0), Vec3(1));
  taxi.explorer->curruentTargetHeight = 9;
  AddEye(taxi.explorer->object, {});
  taxi.explorer->ClickUI = StartHidden(Toy("Goal", {}, Model().Cone(-kUp * 0.5f, 0.02f, 0.18f, 0.5f, palette::kRed)));

  // Hidden at first, so the explorer's view from above is the one in use until the taxi's camera
  // takes over.
  Object& chaser = StartHidden(Object::Create("Chaser"));
  taxi.chaser = chaser.Add<TaxiCameraController>();
  Object& pivot = chaser.AddChild("Pivot");
  pivot.SetLocalEuler({25, 0, 0});
  AddEye(pivot, {}).object.Add<TaxiCam>();

  SideButton(canvas, 0, {.ko = "출발", .en = "Go"}, "local_taxi").onClick.Connect(taxi, &SandboxTaxi::Go);
  SideButton(canvas, 1, {.ko = "목적지 고르기", .en = "Choose a place"}, "place")
      .onClick.Connect(taxi, &SandboxTaxi::Choose);
}

}  // namespace vorn
