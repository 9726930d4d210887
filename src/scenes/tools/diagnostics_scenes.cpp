/*
 * Builds three scenes for drawing and diagnostic tools: lines with a frame counter and a door to
 * toggle, a grid drawn by instancing, and a terrain of blocks. Each starts from the courtyard,
 * moves its camera and sets the tool's fields on a new object. The two large scenes also push the
 * far plane out and turn off the current environment's fog, as they are seen from far away.
 */
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"
#include "player/main_player_legacy.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/diagnostics/diagnostics.h"
#include "tools/grids/draw_instance_mesh.h"
#include "tools/terrain/generate_terrain.h"

namespace vorn {

void BuildDiagnosticsScene() {
  Camera& camera = BuildCourtyard();
  camera.object.SetLocalPose({0, 1.6f, -3}, Euler(6, 0, 0), Vec3(1));
  // The wall stands between the camera and the blue line, and the green one is drawn over it.
  Object& wall = Object::Create("Wall");
  wall.Add<MeshRenderer>(Model().Box({0, 0, 1}, {2.4f, 2.4f, 0.2f}, palette::kBrick).Finish());
  auto& stage = Object::Create("Diagnostics").Add<DiagnosticsStage>();
  stage.left = {-1.6f, 1.2f, 0};
  stage.right = {1.6f, 1.2f, 0};
  // Past the wall's z of 1 as seen from the camera at z = -3; a smaller value than the wall's
  // would put the blue line in front of it.
  stage.behind = 1.6f;

  Object& door = Object::Create("Door");
  door.SetPosition({2.2f, 0, 2});
  door.Add<MeshRenderer>(Model().Box({}, {0.9f, 2, 0.1f}, palette::kWood).Finish());
  door.Add<OnEnableCheck>();

  Object& card = ToolCard({.ko = "진단 도구", .en = "Diagnostics"},
                          {.ko = "빨강: 기본 선, 파랑: 벽에 가려지는 선, 초록: 벽 위에 그리는 선\ncall Diagnostics "
                                 "Download URL 16384: 받은 조각을 로그에 기록 (0: 라이브러리 버퍼, -1: 빈 버퍼)",
                           .en = "Red: a line with every default; blue: hidden by the wall; green: drawn over it\ncall "
                                 "Diagnostics Download URL 16384 logs each chunk (0: the library's buffers, -1: an "
                                 "empty one)"});
  Object& row = Row(card);
  Caption(row, {.ko = "초당 프레임", .en = "Frames a second"});
  Label& fps = Named(Strong(row, {.ko = "…", .en = "…"}), "Fps");
  Object::Create("FpsDisplay").Add<FpsDisplay>().fps = fps;
  // The button sits on the card, not on the door, so it can still be pressed while the door is
  // off. The lambda holds the door by reference, so the door must outlive it.
  SecondaryButton(card, {.ko = "문 켜고 끄기", .en = "Door on and off"}).onClick.Connect(card, [&door] {
    door.SetActive(!door.ActiveSelf());
  });
}

void BuildInstancedGridScene() {
  Camera& camera = BuildCourtyard();
  camera.farClip = 200;
  Environment::Current().fog = false;
  camera.object.SetLocalPose({37, 28, -22}, Euler(38, 0, 0), Vec3(1));
  Object& cell = Object::Create("Cell");
  cell.Add<MeshRenderer>(Model().Box({0, 0, 0}, {1, 0.6f, 1}, kWhite).Finish());
  cell.SetActive(false);
  auto& grid = Object::Create("DrawInstanceMesh").Add<DrawInstanceMesh>();
  grid.prefab = cell;
  grid.meshMaterial = Material::Make({.color = palette::kWater});
  // 50 x 50 is 2500 cells, drawn as 1023 + 1023 + 454. At 1.5 apart, cells one unit wide leave
  // gaps of 0.5, and a side spans 49 x 1.5 = 73.5, half of which is close to the camera's x of 37.
  grid.width = 50;
  grid.depth = 50;
  grid.spacing = 1.5f;
  ToolCard({.ko = "인스턴스 그리드", .en = "Instanced grid"},
           {.ko = "50 x 50칸을 1023개씩 인스턴스 호출 세 번으로 그립니다. 행렬은 시작할 때 바탕 화면의 "
                  "yyyyMMddTHHmmss.txt에 저장됩니다.",
            .en = "50 x 50 cells drawn in three instanced calls of at most 1023. Their matrices are saved at start "
                  "to yyyyMMddTHHmmss.txt on the desktop."});
}

void BuildTerrainScene() {
  Camera& camera = BuildCourtyard();
  camera.farClip = 250;
  Environment::Current().fog = false;
  // Looks down on the middle of the 50 x 50 area: (25, 25) is 63 away on both axes, about 89 along
  // the 45 degree line, and a 35 degree slope drops about 62 over that distance, which is the
  // camera's height.
  camera.object.SetLocalPose({-38, 62, -38}, Euler(35, 45, 0), Vec3(1));
  Object::Create("MainPlayerLegacy", nullptr).Add<MainPlayerLegacy>().object.SetPosition({25, 50, 25});
  auto& terrain = Object::Create("Terrain").Add<GenerateTerrain>();
  terrain.blockPrefab = {"Block", [](Object& block) { block.Add<MeshRenderer>(Mesh::Make(MeshData::Cube())); }};
  terrain.material = Material::Make({.color = palette::kGrass});
  ToolCard({.ko = "블록 지형", .en = "Block terrain"},
           {.ko = "G: 50 x 50 x 50칸에 노이즈로 블록을 채우고 메시로 합침 (다시 누르면 새로)\ncall Terrain threshold "
                  "0.4, call Terrain sphere true: 설정 바꾸기",
            .en = "G: fills 50 x 50 x 50 cells with blocks by noise and merges them into meshes (again: anew)\ncall "
                  "Terrain threshold 0.4, call Terrain sphere true: change the settings"});
}

}  // namespace vorn
