/*
 * Drives the map side of the server: reading zones, making and filling them as an operator,
 * seeding them, and serving the static files and pages. Most checks compare an HTTP reply with the
 * in-memory test zone or parse it into the record types under backend/records. Zones made by a
 * test have their own ids, so the zone that the fixture provides stays as it was.
 */
#include "backend/records/avatar.h"
#include "backend/records/npc.h"
#include "backend/records/quest.h"
#include "backend/records/user.h"
#include "platform/crypto/crypto.h"
#include "server/api_test.h"
#include "server/refusal.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using Map = ApiTest;

TEST_F(Map, AZoneLoadsWithoutALogin) {
  EXPECT_EQ(stranger.Get("zone/zone-test").text, DumpJson(TestZone().zone));
  EXPECT_EQ(stranger.Get("zones/name-id-list")["test"], "zone-test");
  EXPECT_EQ(ParseJson<VornZoneSpawnPosition>(stranger.Get("zone/zone-test/start-position").text).z, 10);
  EXPECT_EQ(stranger.Get("section?zoneId=zone-test&xIndex=2&yIndex=0").status, 404);

  // The section reply holds paths to its blocks and statics rather than their bytes, so each is
  // fetched in a second request and compared with the seed. Section (1, 0) is the second in the
  // list, hence index 1 on both sides.
  const auto section = ParseJson<VornSectionData>(stranger.Get("section?zoneId=zone-test&xIndex=1&yIndex=0").text);
  EXPECT_EQ(stranger.Get("zone/zone-test/sections").Items().at(1), ToJson(section));
  EXPECT_EQ(ToBytes(stranger.Get(section.blocks).text), TestZone().sections[1].blocks);
  EXPECT_EQ(ToBytes(stranger.Get(section.statics).text), TestZone().sections[1].statics);
  std::vector<VornBlockInfo> blocks;
  // A section has 16 blocks, and only blocks 0 to 3 of this one carry the flag.
  for (int i = 0; i < 16; ++i) blocks.push_back({Block::IdOf(section._id, i), section._id, i, i < 4});
  EXPECT_EQ(stranger.Get("section/" + section._id + "/block-informations").text, DumpJson(blocks));

  const auto props =
      ParseJson<VornStaticObjectDataArray>(stranger.Get("/internal/static-object-data?zone_id=zone-test").text);
  EXPECT_EQ(props.data.at(1).position, XYZ(27.5f, 0, 7.5f));
  EXPECT_EQ(props.data.at(1).resourcePath, "Bench");
}

TEST_F(Map, AnOperatorMakesAndFillsAZone) {
  const VornZoneData zone{"zone-new", "new", "새", 4, 4, 4, 4};
  EXPECT_EQ(admin.PostJson("/internal/genesis", ToJson(zone)).status, 200);
  EXPECT_EQ(admin.PostJson("/internal/genesis", ToJson(zone)).status, 409);
  // Making a zone gives it neither a spawn nor a cache, so both answer 404 until the later
  // requests supply them.
  EXPECT_EQ(stranger.Get("zone/zone-new/start-position").status, 404);
  EXPECT_EQ(stranger.Get("zone/zone-new/cache/download").status, 404);

  // Sends one section with the spawn. The building land names block 15, the last of the 16, which
  // is what the rentable check further down looks at through back().
  const auto upload = [&](ByteSpan blocks) {
    const Json section = Json::Object{{"blocks", ToBase64(blocks)}, {"buildingLand", Json::Array{15}}};
    return admin.PostJson(
        "/internal/exodus",
        Json::Object{{"_id", zone._id}, {"spawn", ToJson(XYZ(1, 2, 3))}, {"sections", Json::Array{section}}});
  };
  // Block data of the wrong length is refused before the zone is filled.
  EXPECT_EQ(upload(Bytes(29)).status, 400);
  // The same upload goes in twice because filling a zone again must succeed, unlike making it
  // again, which gives 409.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(upload(TestZone().sections[0].blocks).status, 200);
  EXPECT_EQ(
      stranger.Get("section/" + SectionId(zone._id, 0, 0) + "/block-informations").Items().back()["rentableBlock"],
      true);
  EXPECT_EQ(stranger.Get("zone/zone-new/start-position").status, 200);
  admin.Upload("/internal/leviticus/zone/zone-new/cache", {{"cache", ToBytes("sizes")}});
  EXPECT_EQ(stranger.Get("zone/zone-new/cache/download").text, "sizes");
}

TEST_F(Map, ASeedGoesInWholeAndOnce) {
  ZoneSeed seed = TestZone();
  seed.zone._id = seed.zone.name = "second";
  // A reference into the seed, so the later changes to the hall change what is passed to Seed.
  BuildingSeed& hall = seed.buildings[0];
  hall.owners.push_back({"Heir", "2024-05-01T09:30:00.250Z", 500});
  hall.askingPrice = 800;
  hall.xTile = 6;
  hall.yTile = 5;
  EXPECT_THROW(server.Seed(seed), Refusal) << "not building land";
  // The zone itself was fine and only its building was refused, so a 404 here shows that a failed
  // seed leaves nothing behind.
  EXPECT_EQ(stranger.Get("zone/second").status, 404);

  hall.yTile = 4;
  server.Seed(seed);
  // The repeat must neither throw nor add anything; the count of deals below would show a second
  // copy.
  server.Seed(seed);
  const Json placed = stranger.Get("section/" + SectionId("second", 1, 1) + "/voxel-object-data").Items().at(0);
  // With four tiles to a side of a section, tile (6, 4) is tile (2, 0) of section (1, 1). The
  // expected numbers fit tiles of five units measured from the section's middle: (2 - 1.5) * 5 =
  // 2.5 and (0 - 1.5) * 5 = -7.5.
  EXPECT_EQ(placed["position"].Dump(), DumpJson(XYZ(2.5f, 0, -7.5f)));
  EXPECT_THAT(Column(stranger.Get(BuildingPath(placed["_id"].AsText()) + "/ownership-history")["data"], "username"),
              ElementsAre("Founder", "Heir"));
  EXPECT_THAT(Column(stranger.Get("voxel-object-data-deals")["data"], "sellerId"),
              testing::Contains(placed["ownerId"]).Times(1));
}

TEST_F(Map, TheStaticFilesAndPagesAreWhatTheGameReads) {
  const auto file = [&](const std::string& name) { return stranger.Get("/StreamingAssets/" + name).text; };
  EXPECT_GT(ParseJson<VersionInfo>(file("projectVersion.json")).AndroidVersion, 0);
  EXPECT_FALSE(ParseJson<UserUsableAvatars>(file("UsableAvatar.json")).avatars.empty());
  EXPECT_FALSE(ParseJson<NPCInfomations>(file("NpcInfo.json")).infomations.empty());
  EXPECT_FALSE(ParseJson<std::vector<std::string>>(file("Npcdialog.json")).empty());
  for (const char* name : {"dailyQuestSeoulVer2.json", "dailyQuestBusan.json"}) {
    // The smallest of the three lists is compared, so one short list is enough to fail the file.
    const auto missions = ParseJson<VornDailyQuest>(file(name));
    // The first of each kind is never drawn.
    EXPECT_GE(std::min({missions.typeA.size(), missions.typeB.size(), missions.typeC.size()}), 2u) << name;
  }
  for (const char* page : {"/", "/login?code=1", "/signup", "/my-account/my-buildings", "/payment"}) {
    EXPECT_THAT(stranger.Get(page).text, testing::HasSubstr("<h1>")) << page;
  }
}

}  // namespace
}  // namespace vorn
