/*
 * Checks the GLB export path from scene objects to bytes. ActiveTree picks the objects, ExportGlb
 * turns that list into a binary model, and tinygltf reads the bytes back, so names and node counts
 * are judged by an independent reader. The last test covers the tool with no building loaded.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "platform/render/glb_export.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "support/scene_test.h"
#include "tools/glb_export/mt_export_manager.h"
#include "tools/glb_export/voxel_object_save_and_load.h"

namespace vorn {
namespace {

using testing::ElementsAre;

using GlbCheckTest = SceneTest;

TEST_F(GlbCheckTest, TheListHoldsTheObjectAndItsActiveDescendantsDepthFirst) {
  Object& root = Object::Create("root");
  Object& a = root.AddChild("a");
  a.AddChild("a1");
  // The grandchild is itself active, so its absence from the list shows that an inactive object
  // cuts off its whole branch.
  root.AddChild("hidden").AddChild("under hidden");
  root.FindChild("hidden")->SetActive(false);
  root.AddChild("b");
  std::vector<std::string> names;
  for (const Object* each : ActiveTree(root)) names.push_back(each->name);
  EXPECT_THAT(names, ElementsAre("root", "a", "a1", "b"));
}

TEST_F(GlbCheckTest, SaveVoxelDataRunsAnEmptyVolumeThroughLoaderAndWriter) {
  RegisterVoxelTemplates();
  const Ref<Object> building = Instantiate(VornVoxelObject::kTemplate);
  auto& check = building->Add<VoxelObjectSaveAndLoad>();
  check.vornVoxelObject = building->Get<VornVoxelObject>();
  const Bytes data = check.MakeData();
  EXPECT_EQ(data.size(), 1549u);
  EXPECT_TRUE(building->Get<VornVoxelObject>()->Load(data, false));

  for (const Command& command : check.Commands()) {
    if (command.label == "SaveVoxelData") command.run({});
  }
  EXPECT_TRUE(TakeErrors().empty());
  const Bytes glb = ExportGlb(ActiveTree(*building), "tttt");
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string error, warning;
  // Stops the test on failure, since the at(0) calls below would throw on a model without scenes
  // or nodes.
  ASSERT_TRUE(reader.LoadBinaryFromMemory(&model, &error, &warning, glb.data(), static_cast<unsigned>(glb.size())))
      << error;
  EXPECT_EQ(model.scenes.at(0).name, "tttt");
  EXPECT_EQ(model.nodes.at(0).mesh, -1) << "an empty mesh is a node without one";
  EXPECT_EQ(model.scenes[0].nodes.size(), ActiveTree(*building).size());
}

TEST_F(GlbCheckTest, AnExportWithNothingLoadedDoesNothing) {
  auto& tool = Make<MTExportManager>();
  tool.Export();
  EXPECT_FALSE(tool.PendingBytes());
  EXPECT_FALSE(Logged("There is no"));
  // Takes the errors without checking them, so the test leaves open whether the export logs one.
  TakeErrors();
}

}  // namespace
}  // namespace vorn
