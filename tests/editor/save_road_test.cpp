// The editor's save road against the real local server: save as, open, save over and delete.

#include <tiny_gltf.h>

#include <set>

#include "backend/server_manager.h"
#include "core/language.h"
#include "editor/editor_scene_test.h"
#include "editor/layer_slot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/device/device.h"
#include "platform/image/image.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "support/local_server.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

constexpr const char* kPassword = "build & keep 42";

// Starts every test with a registered and logged-in user, an open editor and no request under way,
// so that the saves, loads and deletes go to a server that really answers.
class SaveRoadTest : public EditorSceneTest {
 protected:
  // Each step relies on the one before. The build settings must name the local server before a
  // ServerManager exists, the account must be made before the login, and the login must be through
  // before the editor opens and its menu asks for the user's objects.
  SaveRoadTest() {
    Language::Set(Language::kEnglish);
    local.FillBuildSettings();
    Time::scale = 0;
    ServerManager& server = Make<ServerManager>();
    server.SignUpAccount({"builder@example.org", 1, kPassword, kPassword, "builder", "+82 1012345678"},
                         {*this, [](bool) {}});
    EXPECT_TRUE(StepUntil([&] { return server.PendingRequests() == 0; }));
    server.LoginQuelMarin("builder@example.org", kPassword, {*this, [](bool) {}});
    EXPECT_TRUE(StepUntil([&] { return server.isLogined; }));
    OpenEditor();
    menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
    Settle();
  }

  // Requests are answered over several frames, so tests call this after each action, before they
  // look at rows, titles or notices.
  void Settle() {
    EXPECT_TRUE(StepUntil([] { return ServerManager::Inst()->PendingRequests() == 0; }));
  }
  // Names in slot order, so a comparison checks the order of the layers as well.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& slot : editor->m_LayerSlot) names.push_back(slot->Name());
    return names;
  }

  LocalServer local;
  Ref<VoxelEditorTopMenuViewController> menu;
};

TEST_F(SaveRoadTest, SavesOpensSavesOverAndDeletes) {
  ASSERT_TRUE(menu->refreshed);
  editor->m_Voxel->DrawBox({{10, 0, 10}, {4, 3, 2}}, 7);
  editor->m_Voxel->RefreshMesh();
  // A name outside ASCII, to show that layer names come through the stored document and back
  // unharmed.
  editor->m_LayerSlot[0]->SetName("바닥");
  editor->ClickAddLayer();
  editor->m_Voxel->DrawBox({{11, 3, 10}, {1, 5, 1}}, 200);
  editor->m_Voxel->RefreshMesh();
  // Kept from before the save; after the load further down, the editor must write the very same
  // bytes.
  const Bytes document = editor->WriteDocument();

  editor->SaveAs("Tower");
  Settle();
  ASSERT_EQ(menu->loadSlotList.size(), 1u);
  EXPECT_EQ(menu->titleLabel->text, "Tower");
  EXPECT_TRUE(menu->popUpSave->ActiveSelf());
  EXPECT_EQ(menu->curretSaveSlot, menu->saveSlotList[0]);
  const std::string id = menu->loadSlotList[0]->objectId;

  // The thumbnail shows the voxels on a clear background.
  const auto thumbnail = Image::Decode(editor->BuildFiles().thumbnail);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->Size(), Vec2i(256, 256));
  EXPECT_EQ(thumbnail->At(0, 0).a, 0);
  const auto opaque = std::ranges::count_if(thumbnail->Pixels(), [](Color32 pixel) { return pixel.a == 255; });
  EXPECT_GT(opaque, 100);
  // Fewer than half of the 65,536 pixels, so a filled background would fail here even if the
  // corner were clear.
  EXPECT_LT(opaque, 256 * 256 / 2);

  // The GLB holds the merged mesh, and every corner's texture coordinate finds its voxel's colour in the picture.
  const auto glb = ReadFile(Device::DataFolder() / "glbTest.glb");
  ASSERT_TRUE(glb);
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, glb->data(), glb->size())) << error;
  VoxelBuilder builder;
  // Builds the same merged mesh a second time as a yardstick: the triangle indices of all
  // primitives in the file must add up to this count, however they are divided among materials.
  builder.Build(editor->MergedBlock(), editor->m_Width, editor->m_Height, editor->m_Depth);
  size_t indices = 0;
  std::set<std::tuple<int, int, int>> seen;
  for (const auto& mesh : model.meshes) {
    for (const auto& primitive : mesh.primitives) {
      indices += model.accessors.at(primitive.indices).count;
      const auto& material = model.materials.at(primitive.material);
      const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
      // A material without a texture has the index -1 here, which must not reach the lookups
      // below.
      ASSERT_GE(texture, 0) << material.name;
      const auto& image = model.images.at(model.textures.at(texture).source);
      const auto& uvs = model.accessors.at(primitive.attributes.at("TEXCOORD_0"));
      const auto& view = model.bufferViews.at(uvs.bufferView);
      // Reads the coordinates as tightly packed pairs of floats from the start of the buffer view.
      // This holds as long as the accessor has no offset of its own and the view has no stride.
      const auto* uv = reinterpret_cast<const float*>(model.buffers[view.buffer].data.data() + view.byteOffset);
      for (size_t i = 0; i < uvs.count; ++i) {
        // The coordinate times the width gives the pixel column. A coordinate of exactly 1 would
        // fall one past the end, for example 256 in a picture 256 wide, so it is clamped to the
        // last column.
        const int column = std::clamp(static_cast<int>(uv[2 * i] * image.width), 0, image.width - 1);
        const int row = std::clamp(static_cast<int>(uv[2 * i + 1] * image.height), 0, image.height - 1);
        const unsigned char* texel = &image.image[(row * image.width + column) * image.component];
        seen.insert({texel[0], texel[1], texel[2]});
      }
    }
  }
  EXPECT_EQ(indices, builder.m_Triangles.size());
  std::set<std::tuple<int, int, int>> expected;
  for (const int colour : {7, 200}) {
    const Color32 c = StandardPalette()[colour];
    expected.insert({c.r, c.g, c.b});
  }
  // Equal sets mean that both colours are found and that no corner picks up a third one from a
  // neighbouring texel.
  EXPECT_EQ(seen, expected);

  // The stored document opens as it was.
  editor->Clear();
  menu->VoxelDataLoad({._id = id, .name = "Tower"}, menu->saveSlotList[0]);
  Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"바닥", "Layer#2"}));
  EXPECT_EQ(editor->WriteDocument(), document);
  EXPECT_EQ(menu->titleLabel->text, "Tower");

  // The pop-up is still open from the first save. It is closed by hand so that its return shows
  // the second save's success.
  menu->popUpSave->SetActive(false);
  editor->m_Voxel->DrawBox({{0, 0, 0}, {1, 1, 1}}, 9);
  menu->VoxelDataSave({._id = id, .name = "Tower"}, menu->saveSlotList[0], menu->loadSlotList[0]);
  // "Saved" waits for the back end's yes.
  EXPECT_FALSE(menu->popUpSave->ActiveSelf());
  Settle();
  EXPECT_TRUE(menu->popUpSave->ActiveSelf());
  EXPECT_TRUE(menu->loadSlotList[0]->image->sprite);

  // Saving over an object that the back end does not hold says so, and says nothing of saving.
  menu->popUpSave->SetActive(false);
  menu->VoxelDataSave({._id = "vo-missing", .name = "Ghost"}, menu->saveSlotList[0], menu->loadSlotList[0]);
  Settle();
  EXPECT_FALSE(menu->popUpSave->ActiveSelf());
  EXPECT_TRUE(menu->popUpNotice->ActiveSelf());
  EXPECT_EQ(menu->popUpNoticeText->text, "Saving failed. Please try again.");
  EXPECT_FALSE(TakeErrors().empty());
  menu->ClosePopUpNotice();

  menu->VoxelDataDelete({._id = id, .name = "Tower"}, menu->saveSlotList[0], menu->loadSlotList[0]);
  Settle();
  EXPECT_TRUE(menu->loadSlotList.empty());
  EXPECT_TRUE(menu->saveSlotList.empty());
  EXPECT_EQ(menu->titleLabel->text, VoxelEditorTopMenuViewController::kNewTitle);
  // Deleting the open object clears the editor, which keeps its first layer together with that
  // layer's name.
  EXPECT_EQ(Names(), std::vector<std::string>{"바닥"});
}

TEST_F(SaveRoadTest, ADeletePressTakesTheThumbnailFromBothRowsOfTheObject) {
  editor->m_Voxel->DrawBox({{0, 0, 0}, {3, 3, 3}}, 7);
  editor->SaveAs("Shed");
  Settle();
  ASSERT_EQ(menu->loadSlotList.size(), 1u);
  // Each stored object has one row in the load list and one in the save list, and pressing delete
  // in either concerns both.
  const Ref<VoxelDataSlot> load = menu->loadSlotList[0], save = menu->saveSlotList[0];
  ASSERT_TRUE(load->image->sprite);
  ASSERT_TRUE(save->image->sprite);
  // Before the confirmation, and whether or not it comes.
  load->deleteButton->onClick();
  EXPECT_TRUE(menu->popUpDelete->ActiveSelf());
  EXPECT_FALSE(load->image->sprite);
  EXPECT_FALSE(save->image->sprite);
}

TEST_F(SaveRoadTest, AFailedOpenKeepsTheTitleAndTheSaveRowOfWhatWasOpen) {
  editor->SaveAs("First");
  Settle();
  ASSERT_EQ(menu->saveSlotList.size(), 1u);
  const Ref<VoxelDataSlot> first = menu->curretSaveSlot;
  // The server holds no object with this id, so the load fails. The title and the current save row
  // may change only once a load has succeeded, or the next save would go to the wrong object.
  menu->VoxelDataLoad({._id = "vo-missing", .name = "Ghost"}, menu->saveSlotList[0]);
  Settle();
  EXPECT_EQ(menu->titleLabel->text, "First");
  EXPECT_EQ(menu->curretSaveSlot, first);
}

}  // namespace
}  // namespace vorn
