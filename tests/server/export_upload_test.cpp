/*
 * Checks over HTTP who may upload the GLB of a building, and reads the stored bytes straight from
 * the server's database file, since a status alone would not show what was kept. The fixture
 * starts the server with two administrator addresses, and the role takes effect only once the
 * server has been restarted after sign-up. Each upload carries its own one-byte content, so a
 * stored value tells which upload won.
 */
#include "api_test.h"
#include "server/store/database.h"
#include "server/store/stored_files.h"

namespace vorn {
namespace {

class ExportUpload : public ApiTest {
 protected:
  ExportUpload() : ApiTest({"--admin", "boss@example.com", "--admin", "nobody@example.com"}) {}

  static Reply SendGlb(const Visitor& sender, const std::string& building, uint8_t content) {
    return sender.Upload(BuildingPath(building) + "/babylon-data", {{"babylonData", {content}}});
  }
  std::string StoredGlb(const std::string& building) const {
    Database db(server.DatabaseFile());
    return GetFile(db, building, file_kind::kGlb);
  }
};

TEST_F(ExportUpload, AnOwnerOrAnAdministratorMayUploadABuildingsGlbAndNobodyElse) {
  const Visitor ann = NewPlayer("Ann");
  const Visitor bob = NewPlayer("Bob");
  const Visitor boss = NewPlayer("boss");
  const std::string hut = ann.Build("Hut");
  EXPECT_EQ(SendGlb(ann, hut, 1).status, 200);
  EXPECT_EQ(SendGlb(boss, hut, 2).status, 403) << "an administrator only from the next start";
  server.Stop();
  server.Start();
  EXPECT_EQ(SendGlb(bob, hut, 3).status, 403);
  // The refused uploads carried 2 and 3, so a stored 1 proves that neither of them overwrote the
  // owner's file.
  EXPECT_EQ(StoredGlb(hut), "\1");
  EXPECT_EQ(SendGlb(boss, hut, 4).status, 200);
  EXPECT_EQ(StoredGlb(hut), "\4");
  EXPECT_EQ(SendGlb(boss, "vo_missing", 5).status, 404);
  EXPECT_EQ(boss.Get("/auth/user-info")["type"], "ADMIN");
  EXPECT_EQ(ann.Get("/auth/user-info")["type"], "BASIC");
}

}  // namespace
}  // namespace vorn
