/*
 * Builds three test scenes. The Korean one puts a special input field on a card, with samples
 * passed through EUC-KR below it. The scaffold one sets many small test components side by side in
 * the courtyard, on named objects that `call` steps address. The canvas one lays out a large grid
 * of world-space images under its own light and camera, without the courtyard.
 */
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/templates.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sunlight.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/korean/korean_input_field.h"
#include "tools/scaffold/scaffold.h"
#include "voxel/palette.h"

namespace vorn {
namespace {

/// What a text comes back as through EUC-KR, for the card.
std::string ThroughEucKr(std::string_view text) {
  // An empty optional means that the conversion gave nothing back, and the placeholder then stands
  // after the arrow.
  return fmt::format("{} → {}", text, KoreanInputField::UTF8_TO_EUCKR(text).value_or("(EUC-KR?)"));
}

}  // namespace

void BuildKoreanFieldScene() {
  PageCamera();
  Object& card = ToolCard({.ko = "한글 입력 칸", .en = "Korean field"},
                          {.ko = "글자가 들어갈 때마다 로그에 \"output -> \"와 칸의 글 전체를 적습니다. 왼쪽 Alt: "
                                 "한글 모드 전환",
                           .en = "Each character that goes in logs \"output -> \" and the field's whole text. Left Alt "
                                 "flips the Korean mode"});
  // The kit builds the frame, and the lambda decides which class of field goes into it.
  BareField(card, "KoreanInputField", {.ko = "여기에 입력", .en = "Type here"},
            [](Object& frame) -> TextField& { return Tappable<KoreanInputField>(frame); });
  Caption(card, {.ko = "EUC-KR을 거친 글", .en = "Through EUC-KR"});
  // The first sample holds ASCII and common syllables. The second holds 똠 and 뷁, which are not
  // among the 2350 ready-made syllables of EUC-KR, so the card shows what the conversion does with
  // letters outside that set.
  for (const std::string_view sample : {"Seoul 서울 2024", "똠방각하 뷁"}) {
    Body(card, {.ko = ThroughEucKr(sample), .en = ThroughEucKr(sample)});
  }
}

void BuildScaffoldScene() {
  Camera& camera = BuildCourtyard();
  camera.object.Add<scaffold::SnapShotUtility>();
  Object& card = ToolCard({.ko = "테스트 도구", .en = "Test scaffolding"},
                          {.ko = "F: 누른 횟수 표시, W S A D: 작은 상자 걷기\ncall Names GetChildCount, call Views "
                                 "OnEdit / OnPlay / AA, call Box ChangeTransform, call Box sss true, call Picture "
                                 "GetMaterialValue",
                           .en = "F: counts presses, W S A D: walks the little box\ncall Names GetChildCount, call "
                                 "Views OnEdit / OnPlay / AA, call Box ChangeTransform, call Box sss true, call "
                                 "Picture GetMaterialValue"});
  Object& row = Row(card);
  Caption(row, {.ko = "F 횟수", .en = "F presses"});
  // The label shows a dash until the counter writes to it.
  Object::Create("test").Add<scaffold::test>().score = Named(Strong(row, {.ko = "-", .en = "-"}), "Score");

  // Letters raised in names, and children counted.
  Object& names = Object::Create("Names");
  for (const char* name : {"apple", "banana", "cherry", "한글 a"}) names.AddChild(name);
  names.Add<scaffold::TempGetChildCount>();
  Assemble([&] {
    auto& capital = Object::Create("MakeCapital").Add<scaffold::MakeCapital>();
    capital.target = names;
    // Of the four names, "a" occurs in apple, banana and 한글 a, and "ch" only in cherry, so both a
    // single letter and a longer run have something to match.
    capital.targetCharacters = {"a", "ch", ""};
  });

  Object& walker = Object::Create("TestPlayer");
  walker.SetPosition({-1.5f, 0, 1});
  walker.Add<MeshRenderer>(Model().Box({}, Vec3(0.4f), palette::kOrange).Finish());
  walker.Add<scaffold::TestPlayer>().speed = 2;

  Object& box = Object::Create("Box");
  box.SetPosition({1.5f, 0, 2});
  box.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  box.Add<scaffold::QVRTest>();
  box.Add<BoxCollider>();
  box.Add<scaffold::RawImageRaycastTest>();

  Object& picture = Object::Create("Picture");
  picture.SetPosition({0, 1, 3});
  picture.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  auto& textured = picture.Add<scaffold::MaterialTextureTest>();
  Picture& image = Photo(card, "Origin", Sprite::Make(Texture::Make(PaletteImage(StandardPalette()))), {256, 48});
  // The palette image is 256 x 2. Stretched to 256 x 48 without keeping its shape, each of its two
  // rows becomes 24 high; with the shape kept it would be a line two high.
  image.preserveAspect = false;
  textured.originImage = image;

  Object& mesh = Object::Create("Tovin");
  mesh.SetPosition({-1.5f, 1.2f, 3});
  mesh.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  mesh.Add<scaffold::TovinTest>();

  // The edit view shows the hint panel and a yellow post; the play view, where the scene starts, hides them.
  Object& hint =
      Place(Card(CityCanvas("Views"), "Hint", Anchor::BottomLeft, {560, 0}), Anchor::BottomLeft, Vec2(theme::kMargin));
  Body(hint, {.ko = "편집 화면입니다", .en = "This is the edit view"});
  auto& views = Object::Create("Views").Add<scaffold::TemporyScriptOnWork>();
  // Things that belong to the edit view alone go into two lists: panels here, by their UiGroup,
  // and objects of the world in objs below.
  views.canvasGroups = {hint.GetOrAdd<UiGroup>()};
  Object& marker = Object::Create("EditMarker");
  marker.SetPosition({0, 0, 4.5f});
  marker.Add<MeshRenderer>(Model().Box({}, {0.3f, 2.5f, 0.3f}, palette::kYellow).Finish());
  views.objs = {marker};
  views.cam = camera;

  auto& changer = card.Add<scaffold::SceneChanger>();
  changer.SceneNumber = 0;
  SecondaryButton(card, {.ko = "타이틀로 (씬 0)", .en = "To the title (scene 0)"})
      .onClick.Connect(changer, &scaffold::SceneChanger::OnSceneChange);
}

void BuildCanvasTestScene() {
  // No ground: the images lie at height 0 themselves.
  BuildSunlight();
  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  auto& camera = eye.Add<Camera>();
  // 30 images at 5 apart span 29 x 5 = 145 a side, a diagonal of about 205 before the camera's own
  // distance is added, so 300 keeps the far corner in view.
  camera.farClip = 300;
  Environment::Current().fog = false;
  // The images face down, as the canvas's back is its top: they are seen from below, with the tiles' shadows on them.
  eye.SetLocalPose({-12, -6, -12}, Euler(-22, 45, 0), Vec3(1));
  auto& grid = Object::Create("CanvasTest").Add<scaffold::CanvasTest>();
  grid.borderImage = {"BorderImage", [](Object& image) {
                        // World space gives the canvas a place in the scene rather than on the
                        // screen, so the camera can look at it from below.
                        image.Add<Canvas>().space = Canvas::Space::World;
                        Object& content = image.AddChild("Content");
                        content.Add<UiRect>().SetSize({400, 400});
                        // Scales 400 layout units down to 4 world units, which leaves a gap of 1
                        // between images 5 apart; the outline of 24 becomes 0.24.
                        content.SetLocalScale(Vec3(0.01f));
                        Picture& frame = Stretch(Box(content, "Frame", palette::kCream, 24));
                        frame.outline = {palette::kInk, 24};
                      }};
  ToolCard({.ko = "캔버스 그리드", .en = "Canvas grid"},
           {.ko = "30 x 30 테두리 그림(높이 0, 아래에서 본 모습)과 콘크리트 타일(높이 2), 5 간격",
            .en = "30 x 30 framed images at height 0, seen from below, and concrete tiles at height 2, 5 apart"});
}

}  // namespace vorn
