/*
 * Sets seven building designs in one long row and connects them to the tools that arrange and
 * photograph them. The list component holds the buildings in the order of the table. The shot tool
 * gets that list, the camera and the output folder, and saves one building after another as its
 * command is called.
 */
#include "content/modelling/palette.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "scenes/sunlight.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/thumbnails/thumbnail_shots.h"

namespace vorn {
namespace {

const char* const kShot[] = {"teacup", "cake", "cinema", "gallery", "clock-tower", "rocket", "mushroom"};
// Seven designs at three a row make rows of 3, 3 and 1.
constexpr int kPerRow = 3;
/// Between neighbours before "Test" lays them out: one long row.
constexpr float kLoose = 5;

}  // namespace

void BuildThumbnailScene() {
  BuildSunlight();
  Object& lawn = Object::Create("Lawn");
  // Turned 90 degrees to lie flat, the quad is 120 a side and covers x from -50 to 70, more than
  // the loose row's 0 to 30.
  lawn.SetLocalPose({10, 0, -10}, Euler(90, 0, 0), Vec3(120));
  lawn.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()), Material::Make({.color = palette::kGrass}))
      .SetCastsShadows(false);

  Object& set = Object::Create("VoxelList");
  auto& list = set.Add<TempVoxelList>();
  list.rawCount = kPerRow;
  for (size_t i = 0; i < std::size(kShot); ++i) {
    list.obj.emplace_back(PlaceDesign(kShot[i], {kLoose * static_cast<float>(i), 0, 0}, &set));
  }

  // Stands where ClickScreenShot would put it for the first building.
  Object& eye = Object::Create("Thumbnail Camera");
  eye.tag = Camera::kMainTag;
  eye.SetLocalPose({0, 3.5f, -3.5f}, Euler(38, 0, 0), Vec3(1));
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 72;

  auto& shots = Object::Create("ScreenShotInEditor").Add<ScreenShotInEditor>();
  shots.voxelList = list;
  shots.cam = camera;
  shots.path = "Thumbnails/";
  // Assigned after the loop has filled the list, so the shots have all seven buildings in table
  // order.
  shots.target = list.obj;

  ToolCard({.ko = "썸네일", .en = "Thumbnails"},
           {.ko = "call VoxelList Test: 격자로 놓고 번호 목록 만들기\ncall ScreenShotInEditor ClickScreenShot: "
                  "Thumbnails/1_이름.png부터 저장하고 다음 건물로\ncall ScreenShotInEditor index 0: 처음부터",
            .en = "call VoxelList Test: lays the set out and numbers it\ncall ScreenShotInEditor ClickScreenShot: "
                  "saves Thumbnails/1_name.png on, then moves on\ncall ScreenShotInEditor index 0: from the start"});
}

}  // namespace vorn
