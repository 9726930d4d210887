/*
 * Loads small voxel walls and checks what a building shows, hides, records and reacts to. The
 * first group of tests takes one building from the object pool and drives it with serialized data,
 * simulated frames and finger input, seen through a main camera. The second group puts a fake
 * editor behind the link panels, so that their calls into it can be read back as plain fields.
 * Both groups register the catalogue before they create anything from a template.
 */
#include "voxel/voxel_object.h"

#include "core/game_events.h"
#include "core/object_pooling_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "scenes/catalogue.h"
#include "support/scene_test.h"
#include "voxel/prop_object.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_loader.h"
#include "voxel/voxel_object_trigger.h"

namespace vorn {
namespace {

VornLinkImageData Png(int width, int height) { return {.imageData = Image(width, height, kWhite).EncodePng()}; }

/// A wall 4 wide and 2 high, with a panel 1 wide in front of its right half, one known prop and one unknown.
OptimizedVoxelData Wall(uint8_t version = 14) {
  VoxelBuilder builder;
  // Each cell has colour 82. At 0.04 per voxel the block comes out 4 by 2 by 0.04, centred on x
  // and z and standing on y 0.
  builder.Build(Bytes(100 * 50 * 1, 82), 100, 50, 1);
  OptimizedVoxelData data = builder.ToData(StandardPalette());
  data.version = version;
  // Positions are halved on loading: the link at x 2 ends up at x 1, and the prop at y 4 reports y
  // 2.
  data.links = {{.position = {2, 2, -0.04f}, .linkURL = "https://example.com/"}};
  data.pictures = {Png(64, 32)};
  data.props = {{2, {0, 4, 0}, 4, 3}, {999}};
  return data;
}

class VoxelObjectTest : public SceneTest {
 protected:
  VoxelObjectTest() {
    RegisterCatalogue();
    building = Take();
    camera.object.tag = Camera::kMainTag;
    // From here a wall at z 0 lies in front of the camera and one at z -20 behind it.
    camera.object.SetPosition({0, 1, -5});
  }

  Ref<VornVoxelObject> Take() { return pools.LoadObjectByString<VornVoxelObject>("id", VornVoxelObject::kTemplate); }
  size_t ShownPictures() { return building->object.GetAllInChildren<Picture>().size(); }
  size_t ShownProps() { return building->object.GetAllInChildren<VornPropObject>().size(); }
  // Projects a world point to the screen and keeps the finger down for one step, so that press and
  // release fall in different steps.
  void Tap(Vec3 point) {
    InputFeed::FingerDown(0, camera.WorldToScreenPoint(point));
    Step();
    InputFeed::FingerUp(0);
    Step(2);
  }

  ObjectPoolingManager& pools = Make<ObjectPoolingManager>();
  Camera& camera = Make<Camera>();
  Ref<VornVoxelObject> building;
};

TEST_F(VoxelObjectTest, EachLoadReplacesTheLastAndBadDataChangesNothing) {
  // Versions go down as well as up, so props must vanish at 13 and pictures at 11, and 14 twice in
  // a row must not pile anything up. Comparing a count with a bool asks for exactly one or none,
  // so the unknown prop 999 is skipped without failing the load.
  for (const uint8_t version : {14, 10, 13, 12, 11, 14, 14}) {
    ASSERT_TRUE(building->Load(Wall(version).Serialize()));
    EXPECT_EQ(ShownPictures(), version >= 12);
    EXPECT_EQ(ShownProps(), version >= 14);
  }
  const MeshPtr mesh = building->GetFilterMesh();
  EXPECT_EQ(mesh->LocalBounds().min, Vec3(-2, 0, -0.02f));
  EXPECT_EQ(mesh->LocalBounds().max, Vec3(2, 2, 0.02f));
  EXPECT_EQ(mesh->Data().glows[0], StandardPalette()[82]);
  EXPECT_EQ(building->vornLinkObjects.at(0)->object.Position(), Vec3(1, 1, -0.02f));
  EXPECT_EQ(building->object.GetInChildren<VornPropObject>()->GetPropData(), (VornPropData{2, {0, 2, 0}, 4, 3}));

  // One missing byte makes Load refuse the data, and the mesh, picture and prop of the previous
  // load must all survive that.
  Bytes cut = Wall().Serialize();
  cut.pop_back();
  EXPECT_FALSE(building->Load(cut));
  EXPECT_EQ(building->GetFilterMesh(), mesh);
  EXPECT_EQ(ShownPictures() + ShownProps(), 2u);
}

TEST_F(VoxelObjectTest, ShowsNoPictureThatIsBrokenOrHuge) {
  OptimizedVoxelData wall = Wall();
  // Bytes that are no image and a picture of 600 by 600 end alike: the load succeeds and the panel
  // exists, but its canvas has no size.
  for (const VornLinkImageData& picture : {VornLinkImageData{.imageData = {1, 2}}, Png(600, 600)}) {
    wall.pictures = {picture};
    ASSERT_TRUE(building->Load(wall.Serialize()));
    EXPECT_EQ(building->vornLinkObjects.at(0)->canvasRect->Size(), Vec2());
    EXPECT_FALSE(building->vornLinkObjects.at(0)->CheckLinkObject());
  }
}

TEST_F(VoxelObjectTest, LeavesNothingInTheWorldWhileInItsPool) {
  building->Load(Wall().Serialize());
  pools.ReturnObjectByString("id", *building);
  EXPECT_EQ(ShownPictures() + ShownProps(), 0u);
  // A building can be loaded while it is pooled. The content stays out of sight until Take hands
  // out the same object, and then shows without another Load.
  building->Load(Wall().Serialize());
  EXPECT_EQ(ShownPictures() + ShownProps(), 0u);
  EXPECT_FALSE(building->meshrenderer->Enabled() || building->meshcollider->Enabled());

  EXPECT_EQ(Take(), building);
  EXPECT_EQ(ShownPictures() + ShownProps(), 2u);
  EXPECT_TRUE(building->meshrenderer->Enabled() && building->meshcollider->Enabled());
}

TEST_F(VoxelObjectTest, TurnsSolidOnceItIsInView) {
  building->Load(Wall().Serialize());
  building->meshcollider->SetEnabled(false);
  for (const float z : {-20, 0}) {
    building->object.SetPosition({0, 0, z});
    // Started in the first pass only. The same check keeps running and turns the collider on in
    // the second pass, once the wall is in front of the camera.
    if (z < 0) building->Start(building->FrustumCheck());
    Pass(1);
    EXPECT_EQ(building->meshcollider->Enabled(), z == 0);
  }
}

TEST_F(VoxelObjectTest, WritesItsPoseIntoTheSharedRecord) {
  const auto record = std::make_shared<VornVoxelObjectData>(VornVoxelObjectData{.name = "Bakery"});
  building->SetVoxelObjectData(record);
  EXPECT_EQ(building->object.name, "Bakery");
  building->object.SetParent(&camera.object, Keep::LocalPose);
  // With the parent at (0, 1, -5), this is (1, 1, -3) in the world. GetVoxelObjectData writes the
  // world position into the record, UpdateGeometryData the local one.
  building->object.SetLocalPosition({1, 0, 2});
  building->GetVoxelObjectData();
  EXPECT_EQ(record->position, XYZ(1, 1, -3));
  building->UpdateGeometryData();
  EXPECT_EQ(record->position, XYZ(1, 0, 2));
}

TEST_F(VoxelObjectTest, ATapOpensAWebLinkAndNothingElse) {
  std::vector<std::string> opened;
  Device::onOpenUrl.Connect(*this, [&](const std::string& url) { opened.push_back(url); });
  OptimizedVoxelData wall = Wall();
  for (const char* url : {"https://example.com/a", "", "file:///etc/passwd"}) {
    wall.links[0].linkURL = url;
    building->Load(wall.Serialize());
    // The panel is 1 wide around x 1 and so ends at x 1.5: the first tap hits it, the second lands
    // beside it on the wall.
    Tap({1.4f, 1.2f, 0});
    Tap({1.6f, 1.2f, 0});
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});
}

TEST_F(VoxelObjectTest, ReportsATapUnlessTheShopIsOpenOrItIsInert) {
  building->Load(Wall().Serialize());
  const auto trigger = building->object.Get<VornVoxelObjectTrigger>();
  int taps = 0;
  trigger->clickEvent.Connect(*this, [&] { ++taps; });
  Step();
  for (const bool shopOpen : {true, false}) {
    GameEvents::OnShopEnter(shopOpen);
    Tap({-1, 1, 0});
    EXPECT_EQ(taps, !shopOpen);
  }

  InputFeed::MouseMove(camera.WorldToScreenPoint({-1, 1, 0}));
  Step(2);
  EXPECT_TRUE(building->highlightEffect->outline->Enabled());
  // The outline must go at once, without a step in between, and the tap that follows must not be
  // counted.
  trigger->SetEnabled(false);
  EXPECT_FALSE(building->highlightEffect->outline->Enabled());
  Tap({-1, 1, 0});
  EXPECT_EQ(taps, 1);
}

TEST_F(VoxelObjectTest, TheViewerShowsOnlyTheOldVersionsInTheirOwnPalette) {
  Scenes::LoadNow("VoxelLoader");
  Step();
  MeshRenderer& shown = *Object::Find("VoxelLoader")->Get<MeshRenderer>();
  EXPECT_EQ(shown.GetMaterial()->name, "1D Palette");

  EXPECT_FALSE(VoxelLoader::Load(Wall(12).Serialize(), {}, shown, nullptr));
  for (const uint8_t version : {10, 11}) {
    OptimizedVoxelData wall = Wall(version);
    // Changed so that the file's own palette can be told from the standard one. Emission is read
    // from entry 256 + 82 = 338 in version 11, while version 10 gets clear pixels.
    wall.palette[82] = {1, 2, 3};
    ASSERT_TRUE(VoxelLoader::Load(wall.Serialize(), {}, shown, nullptr));
    // The viewer uses one unit per voxel: 100 voxels centred on x reach 50, and a depth of 1
    // reaches 0.5.
    EXPECT_EQ(shown.GetMesh()->LocalBounds().max, Vec3(50, 50, 0.5f));
    EXPECT_EQ(shown.GetMaterial()->mainTexture->ReadPixels().At(82, 1), Color32(1, 2, 3));
    EXPECT_EQ(shown.GetMaterial()->emissionTexture->ReadPixels().At(82, 0),
              version == 10 ? Color32(kClear) : wall.palette[256 + 82]);
  }
}

// Stores what a panel sends. SetClear empties the url alone, so target and size keep their last
// values.
struct FakeEditor : LinkEditor {
  Object& Gizmo() override { return object; }
  Ref<VornLinkObject> Target() const override { return target; }
  void SetTarget(VornLinkObject& panel) override { target = panel; }
  void CheckImageState() override {}
  void ActiveEdit(bool active) override { editing = active; }
  void SetEditedPanel(VornLinkObject&) override {}
  void SetLinkURL(const std::string& text) override { url = text; }
  void SetFilePath(const std::string&) override {}
  void SetImageSizeInputField(Vec2 pixels) override { size = pixels; }
  void SetClear() override { url.clear(); }
  void ShowEditView(bool) override {}

  Ref<VornLinkObject> target;
  // Starts true, so that the false expected after Select must come from a call to ActiveEdit.
  bool editing = true;
  std::string url;
  Vec2 size;
};

class PanelEditingTest : public SceneTest {
 protected:
  PanelEditingTest() {
    RegisterCatalogue();
    // This callback is the one place that sets editor, so it has to be registered before the scene
    // is loaded.
    Scenes::Register(std::string(LinkEditor::kSceneName), [this] { editor = Make<FakeEditor>(); });
    Scenes::LoadNow(LinkEditor::kSceneName);
  }

  static VornLinkObject& MakePanel(std::string url, int width, int height) {
    VornLinkObject& panel = *Instantiate(VornLinkObject::kTemplate)->Get<VornLinkObject>();
    const VornLinkData record{.scale = {2, 3}, .position = {2, 4, 0}, .rotation = 4, .linkURL = std::move(url)};
    panel.SetLinkData(record);
    panel.SetLinkDataVer2(record);
    panel.SetOriginalLinkImageData(Png(128, 100));
    panel.SetOptimizedLinkImageData(Png(width, height));
    return panel;
  }

  Ref<FakeEditor> editor;
};

TEST_F(PanelEditingTest, EachPanelKeepsItsOwnLinkAndPictures) {
  VornLinkObject& first = MakePanel("one", 64, 32);
  first.Select();
  VornLinkObject& second = MakePanel("둘", 100, 200);
  EXPECT_EQ(std::tie(editor->url, editor->size), std::tuple("one", Vec2(64, 32)));
  // The size follows the optimized picture, not the 128 by 100 original: the width is 0.5 and the
  // height 0.5 * 32 / 64 = 0.25, or 0.5 * 200 / 100 = 1 for the second panel.
  EXPECT_EQ(first.sizeDelta, Vec2(0.5f, 0.25f));
  EXPECT_EQ(second.sizeDelta, Vec2(0.5f, 1));

  // Selecting the second panel also releases the first, which loses its parent and border and
  // blocks rays again.
  second.Select();
  EXPECT_FALSE(editor->editing || first.object.Parent() || first.border->object.IsActive());
  EXPECT_TRUE(second.border->object.IsActive() && first.linkImage->blocksRays && !second.linkImage->blocksRays);
  // Only the selected panel follows the gizmo, so the second one's y goes from 4 to 5. UnSelect
  // ends the edit even though it is called on the other panel.
  editor->Gizmo().Move(kUp);
  first.UnSelect();
  EXPECT_TRUE(editor->editing && editor->url.empty() && !editor->Gizmo().IsActive());

  EXPECT_EQ(first.GetLinkData(), (VornLinkData{{2, 3}, {2, 4, 0}, 4, 3, "one"}));
  EXPECT_EQ(second.GetLinkData(), (VornLinkData{{2, 3}, {2, 5, 0}, 4, 3, "둘"}));
  EXPECT_EQ(Image::Decode(first.GetOriginalLinkImageData().imageData)->Size(), Vec2i(128, 100));
  EXPECT_EQ(Image::Decode(first.GetOptimizedLinkImageData().imageData)->Size(), Vec2i(64, 32));
}

TEST_F(PanelEditingTest, ForExportAPanelBecomesAQuadAtTheBuildingsScale) {
  const auto building = Instantiate(VornVoxelObject::kTemplate)->Get<VornVoxelObject>();
  // With true as second argument the panel gets a quad in place of a canvas. Its size of 1 by 0.5
  // keeps the two to one shape of the 64 by 32 picture.
  ASSERT_TRUE(building->Load(Wall().Serialize(), true));
  const VornLinkObject& panel = *building->vornLinkObjects.at(0);
  const MeshRenderer& quad = *panel.object.Get<VornLinkObjectGLB>()->quad;
  EXPECT_FALSE(panel.canvasRect);
  EXPECT_EQ(panel.object.Position(), Vec3(1, 1, -0.02f));
  EXPECT_EQ(quad.object.WorldScale(), Vec3(1, 0.5f, 0.5f));
  EXPECT_TRUE(quad.GetMaterial()->name.starts_with("GlbMaterial"));
  EXPECT_EQ(quad.GetMaterial()->mainTexture, panel.optimizedTexture);
}

}  // namespace
}  // namespace vorn
