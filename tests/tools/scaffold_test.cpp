/*
 * Tests a set of small trial components one at a time, among them a key counter, a mesh painter, a
 * renamer, a tile layer, a walking player and a view switch. Make builds a component in the scene,
 * and its callback fills in the fields needed from the start. Some components act as soon as they
 * are made and others at their first Step, so the order of Make, Step and check matters.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "scenes/city/map_templates.h"
#include "support/scene_test.h"
#include "tools/scaffold/scaffold.h"

namespace vorn::scaffold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ScaffoldTest = SceneTest;

TEST_F(ScaffoldTest, FCountsEachPressIntoTheLabel) {
  Label& label = Object::Create("Score").Add<Label>();
  Make<test>().score = label;
  std::vector<std::string> shown;
  for (int press = 0; press < 3; ++press) {
    InputFeed::KeyPress(Key::F, true);
    Step(3);  // held: counted once
    InputFeed::KeyPress(Key::F, false);
    Step();
    shown.push_back(label.text);
  }
  // The first press shows 0, so three presses end at 2.
  EXPECT_THAT(shown, ElementsAre("0", "1", "2"));
}

TEST_F(ScaffoldTest, TovinTestPaintsMeshesOfAtLeast24Vertices) {
  // 23 is one vertex short of what the painter needs, 24 fits exactly, and 30 leaves six over.
  for (const size_t vertices : {23, 24, 30}) {
    MeshData data;
    data.positions.resize(vertices);
    data.colors.assign(vertices, Color32(9, 9, 9, 9));
    const MeshPtr mesh = Mesh::Make(data);
    Make<TovinTest>([&](TovinTest& made) { made.object.Add<MeshRenderer>(mesh); });
    Step();
    // The test reads its own mesh pointer, so the painting has to change the shared mesh and not a
    // copy.
    const MeshData& painted = mesh->Data();
    if (vertices < 24) {
      EXPECT_EQ(painted.colors.front(), Color32(9, 9, 9, 9)) << "left alone";
      continue;
    }
    EXPECT_EQ(painted.colors[22], Color32(255, 0, 0, 255));
    EXPECT_EQ(painted.colors[23], Color32(0, 0, 255, 255));
    // With 24 vertices the last one is number 23, which is blue. With 30, the six after it end up
    // as transparent black.
    EXPECT_EQ(painted.colors.back(), vertices > 24 ? Color32(0, 0, 0, 0) : Color32(0, 0, 255, 255));
    EXPECT_EQ(painted.uvs, std::vector<Vec2>(vertices));
  }
}

TEST_F(ScaffoldTest, MakeCapitalRaisesEveryCopyOfTheFirstMatchedLetter) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    const char* wanted;
  };
  // An entry matches as a whole, but only its first letter is raised: "ab" turns "xab-ab" into
  // "xAb-Ab". Several entries are all applied, an empty entry is passed over, and Korean letters
  // around a match keep their bytes.
  const Case cases[] = {
      {"xab-ab", {"ab"}, "xAb-Ab"}, {"abcab", {"b"}, "aBcaB"}, {"plain", {"q", "zz"}, "plain"},
      {"ab", {"a", "b"}, "AB"},     {"Bbb", {"b"}, "BBB"},     {"ab", {"", "a"}, "Ab"},
      {"한a한a", {"a"}, "한A한A"},  {"ab", {"A"}, "ab"},  // case-sensitive
  };
  for (const Case& c : cases) {
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild(c.name);
    Make<MakeCapital>([&](MakeCapital& made) {
      made.target = parent;
      made.targetCharacters = c.entries;
    });
    // No step comes between, so the renaming is finished when Make returns.
    EXPECT_EQ(child.name, c.wanted) << c.name;
  }
  Make<MakeCapital>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no target")));
}

TEST_F(ScaffoldTest, ChildCountsAddUpAcrossAllCounters) {
  // The count is static and carries over from counter to counter, so the test starts it at zero.
  TempGetChildCount::count = 0;
  const auto counter = [](int children) -> TempGetChildCount& {
    auto& made = Make<TempGetChildCount>();
    for (int i = 0; i < children; ++i) made.object.AddChild("Child");
    return made;
  };
  TempGetChildCount& three = counter(3);
  three.GetChildCount();
  three.GetChildCount();
  counter(4).GetChildCount();
  // Each line is the running total, then the object's own children. The first counter is asked
  // twice and adds its 3 twice, giving 3 and 6; the next one adds 4 and gives 10.
  EXPECT_TRUE(Logged("3:3\n6:3\n10:4\n"));
}

TEST_F(ScaffoldTest, QvrTestColoursOncePerRequestAndMovesToWholePoints) {
  // A fixed seed gives the same colours and moves in each run.
  Random() = RandomSource(3);
  auto& qvr = Make<QVRTest>([](QVRTest& made) { made.object.Add<MeshRenderer>(Mesh::Make(MeshData::Cube())); });
  const Color first = qvr.object.Get<MeshRenderer>()->GetMaterial()->color;
  EXPECT_NE(first, Material::Default()->color) << "a new one takes a colour at once";
  EXPECT_GE(std::min({first.r, first.g, first.b}), 0.1f);
  EXPECT_FALSE(qvr.SSS());
  const std::string no[] = {"false"}, yes[] = {"true"};
  qvr.Commands()[0].run(no);
  EXPECT_EQ(qvr.object.Get<MeshRenderer>()->GetMaterial()->color, first) << "cleared: kept";
  qvr.Commands()[0].run(yes);
  EXPECT_NE(qvr.object.Get<MeshRenderer>()->GetMaterial()->color, first);
  // The flag reads false again right after a request for true, so one request gives one new
  // colour.
  EXPECT_FALSE(qvr.SSS());
  for (int move = 0; move < 20; ++move) {
    qvr.ChangeTransform();
    const Vec3 at = qvr.object.Position();
    EXPECT_EQ(at, glm::floor(at));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, Vec3(0))) && glm::all(glm::lessThanEqual(at, Vec3(9))));
  }
}

TEST_F(ScaffoldTest, CanvasTestLaysThirtyByThirtyImagesAndTiles) {
  RegisterMapTemplates();  // the city's tiles
  auto& canvas = Make<CanvasTest>(
      [](CanvasTest& made) { made.borderImage = {"Border", [](Object& image) { image.Add<Picture>(); }}; });
  Step();
  ASSERT_EQ(canvas.object.ChildCount(), 900);
  // Child 899 is the last of 30 x 30, with index 29 on both axes; at a spacing of 5 that gives 29
  // * 5 = 145.
  EXPECT_EQ(canvas.object.Child(899).Position(), Vec3(145, 0, 145));
  // The images lie flat and face upwards. The small tolerance allows for rounding in the rotation.
  EXPECT_LT(glm::distance(canvas.object.Child(0).Forward(), Vec3(0, 1, 0)), 1e-5f);
  std::vector<Vec3> tiles;
  for (Object* root : Object::Roots()) {
    // The tiles are roots of the scene and not children of the canvas, so they are picked out by
    // name.
    if (root->name.starts_with("Tile")) tiles.push_back(root->Position());
  }
  ASSERT_EQ(tiles.size(), 900);
  EXPECT_EQ(tiles.back(), Vec3(145, 2, 145));
  EXPECT_EQ(std::ranges::max(tiles, {}, [](Vec3 at) { return at.x; }).x, 145);
}

TEST_F(ScaffoldTest, AMadeRootIsRenamedWhenItsCombinerStartsAndMaterialsComeFromTheFirstRenderer) {
  Object& root = MeshCombiner::MakeRoot("Root");
  EXPECT_EQ(root.name, "Root");
  Step();
  EXPECT_EQ(root.name, "MeshCombiner");

  Object& holder = Object::Create("Holder");
  // The hidden child comes first and is red, so finding green below proves that inactive objects
  // are passed over.
  Object& hidden = holder.AddChild("Hidden");
  hidden.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()), Material::Make({.color = Color(1, 0, 0)}));
  hidden.SetActive(false);
  holder.AddChild("Shown").Add<MeshRenderer>(Mesh::Make(MeshData::Cube()), Material::Make({.color = Color(0, 1, 0)}));
  auto& combiner = *root.Get<MeshCombiner>();
  combiner.GetMaterialsbyObject(holder);
  ASSERT_EQ(combiner.materials.size(), 1);
  EXPECT_EQ(combiner.materials[0]->color, Color(0, 1, 0));
  combiner.GetMaterialsbyObject(Object::Create("Empty"));
  EXPECT_EQ(combiner.materials.size(), 1) << "kept";
}

TEST_F(ScaffoldTest, TestPlayerWalksAndFeedsStreamingOnlyWhenAsked) {
  auto& walker = Make<TestPlayer>();
  InputFeed::KeyPress(Key::W, true);
  Step(16);  // half a second and a frame
  // The walker covers 10 units a second: 5 in the half second, and 10 * kFrame in the one frame
  // more.
  EXPECT_NEAR(walker.object.Position().z, 5 + 10 * kFrame, 1e-3f);
  EXPECT_TRUE(TakeErrors().empty()) << "no map loader asked for";
  walker.UpdateSection = true;
  Step(2);
  // The scene has no MapLoader, and each of the two steps logs that once.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MapLoader"), HasSubstr("MapLoader")));
  InputFeed::KeyPress(Key::W, false);
}

TEST_F(ScaffoldTest, ThePlayViewHidesWhatTheEditViewShows) {
  auto& shown = Object::Create("Shown");
  UiGroup& group = Object::Create("Panel").Add<UiGroup>();
  Camera& camera = Object::Create("Camera").Add<Camera>();
  auto& views = Make<TemporyScriptOnWork>([&](TemporyScriptOnWork& made) {
    made.canvasGroups = {group};
    made.objs = {shown};
    made.cam = camera;
  });
  EXPECT_EQ(group.alpha, 0) << "it starts in the play view";
  views.OnEdit();
  EXPECT_TRUE(shown.ActiveSelf() && group.interactable && group.alpha == 1 && !camera.bloom);
  views.OnPlay();
  EXPECT_TRUE(!shown.ActiveSelf() && !group.interactable && group.alpha == 0 && camera.bloom);
  Object::Create("Title").Add<Label>().text = "Hello";
  views.asdf();
  EXPECT_TRUE(Logged("Title:Hello"));
  // The camera is taken away only after both views have been checked, so the single error belongs
  // to the OnEdit call below.
  views.cam = {};
  views.OnEdit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no cam")));
}

TEST_F(ScaffoldTest, TheMaterialTakesTheImagesPictureInItsNamedSlot) {
  Picture& image = Object::Create("Image").Add<Picture>();
  image.sprite = Sprite::Make(Texture::Make(Image(40, 8)));
  auto& textured = Make<MaterialTextureTest>([&](MaterialTextureTest& made) {
    made.object.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
    made.originImage = image;
  });
  // The component's own material is not there until its first step, so asking earlier logs an
  // error.
  textured.GetMaterialValue();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has not run")));
  Step();
  textured.GetMaterialValue();
  // 40 is the width of the image's texture, which is 40 x 8.
  EXPECT_TRUE(Logged("\n40\n"));
  EXPECT_EQ(textured.targetMaterial->mainTexture, image.sprite->texture);
  // The default material is shared, so writing the texture into it would change other objects too.
  EXPECT_NE(textured.targetMaterial, Material::Default()) << "its own copy";
}

}  // namespace
}  // namespace vorn::scaffold
