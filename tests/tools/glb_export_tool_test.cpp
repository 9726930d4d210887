/*
 * Runs the export tool against a local server, from login through the load of a building to the
 * upload of its GLB. The fixture signs up an account, uploads two buildings and gives the tool the
 * same credentials, so it works on buildings of its own account. Answers arrive through callbacks,
 * so each test steps the scene until the result shows. Stored GLBs are read straight from the
 * server's database, not through the client.
 */
#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "content/buildings/building_designs.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "server/store/database.h"
#include "server/store/stored_files.h"
#include "support/local_server.h"
#include "support/scene_test.h"
#include "tools/glb_export/mt_export_manager.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr const char* kEmail = "maker@example.com";
constexpr const char* kPassword = "open sesame 7";

/// A signed-up builder with two buildings of their own, and the tool signed in as them.
class GlbToolTest : public SceneTest {
 protected:
  GlbToolTest() {
    server.FillBuildSettings();
    RegisterVoxelTemplates();
    client = Object::Create("ServerManager").Add<ServerManager>();
    bool done = false;
    client->SignUpAccount({.email = kEmail,
                           .email_verified = 1,
                           .password = kPassword,
                           .password_confirmation = kPassword,
                           .username = "maker"},
                          {*this, [&](bool) { done = true; }});
    // The account has to exist before Upload logs in with it, and the callback writes to a local
    // variable, so the constructor waits here.
    EXPECT_TRUE(StepUntil([&] { return done; }));
    tower = Upload("tower", BuildingDesign::All()[0].Build().Serialize());
    // This mesh is only four bytes starting with 9, a version from which the tool builds nothing.
    old = Upload("old", {9, 0, 0, 0});
    tool = Make<MTExportManager>([](MTExportManager& made) {
      made.adminId = kEmail;
      made.password = kPassword;
      made.Origin = *Templates::Find(VornVoxelObject::kTemplate);
    });
    // Nothing here asks for a login; the tool makes it by itself with the credentials set above.
    EXPECT_TRUE(StepUntil([&] { return Logged("Login Succeed"); }));
  }

  std::string Upload(const std::string& name, Bytes mesh) {
    std::string id;
    bool done = false;
    client->LoginQuelMarin(kEmail, kPassword, {*this, [&](bool) { done = true; }});
    EXPECT_TRUE(StepUntil([&] { return done; }));
    client->UploadVoxelObjectData(name, {1}, std::move(mesh), {1},
                                  {*this, [&](const std::string& made) { id = made; }});
    // The id stays empty until the server has answered, so a filled id is the sign that the upload
    // is done.
    EXPECT_TRUE(StepUntil([&] { return !id.empty(); }));
    return id;
  }
  std::string StoredGlb(const std::string& building) const {
    Database db(server.DatabaseFile());
    // Looks for the row first, so a building without a GLB gives an empty string and GetFile is
    // asked only for a file that is there.
    if (!db.First("SELECT 1 FROM files WHERE ownerId = ? AND kind = ?", building, file_kind::kGlb)) return "";
    return GetFile(db, building, file_kind::kGlb);
  }
  bool Load(const std::string& id) {
    tool->SetVoxelId(id);
    tool->LoadVoxelData();
    return StepUntil([&] { return Logged(" Bytes") && tool->Current; }, 10);
  }

  LocalServer server;
  Ref<ServerManager> client;
  std::string tower, old;
  Ref<MTExportManager> tool;
};

TEST_F(GlbToolTest, AGlbGoesUpUnderTheIdItWasMadeFromAndEmptiesTheTool) {
  ASSERT_TRUE(Load(tower));
  ASSERT_TRUE(tool->PendingBytes());
  // The size is noted now because a successful upload empties PendingBytes; it is compared with
  // the stored file below.
  const size_t made = *tool->PendingBytes();
  tool->SetVoxelId(old);  // the next load's id, not this upload's
  tool->Export();
  ASSERT_TRUE(StepUntil([&] { return !tool->PendingBytes(); }));
  EXPECT_TRUE(Logged("\nSucceed\n"));
  EXPECT_EQ(StoredGlb(tower).size(), made);
  EXPECT_EQ(StoredGlb(old), "");
  EXPECT_FALSE(tool->Current);
  EXPECT_FALSE(tool->PendingBytes());
  EXPECT_TRUE(Logged(std::to_string(made)));
  EXPECT_FALSE(Logged(kPassword));
}

TEST_F(GlbToolTest, AnOldMeshStaysUnloadedAndAFailedRecordKeepsTheEarlierGlb) {
  ASSERT_TRUE(Load(old));
  EXPECT_FALSE(tool->PendingBytes()) << "version 9 builds nothing";
  // A Ref tests false once its object is destroyed, so holding one across the next load shows
  // whether the old building went away.
  const Ref<VornVoxelObject> unloaded = tool->Current;

  ASSERT_TRUE(Load(tower));
  EXPECT_FALSE(unloaded) << "a load destroys the building before it";
  ASSERT_TRUE(tool->PendingBytes());
  const Ref<VornVoxelObject> loaded = tool->Current;
  // No upload returned this id, so the load is refused. By then the tool has already let go of the
  // tower's building, while the bytes made from it remain.
  tool->SetVoxelId("vo_nothing");
  tool->LoadVoxelData();
  // The client logs the refusal, and nothing calls back.
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty() || !TakeWarnings().empty(); }, 10));
  // Ten more steps give a late answer time to arrive before the state is checked.
  Step(10);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(tool->Current);
  EXPECT_TRUE(tool->PendingBytes()) << "the GLB of the earlier load waits still";
}

TEST_F(GlbToolTest, AnOriginWithoutAVoxelObjectLeavesNothingCurrentOrPending) {
  ASSERT_TRUE(Load(tower));
  ASSERT_TRUE(tool->PendingBytes());
  // A template that adds no components, so its copy lacks the VornVoxelObject that the tool looks
  // for.
  Templates::Register("Tests/Plain", [](Object&) {});
  tool->Origin = *Templates::Find("Tests/Plain");
  tool->LoadVoxelData();
  ASSERT_TRUE(StepUntil([&] { return !tool->PendingBytes(); }, 10));
  EXPECT_FALSE(tool->Current);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Origin carries no VornVoxelObject")));
  EXPECT_TRUE(Object::Find("Plain(Clone)")) << "the copy stays in the scene";
}

}  // namespace
}  // namespace vorn
