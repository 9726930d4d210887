/*
 * Checks the back end's records by themselves, with no server running: their bytes, their text and
 * JSON, and the lookups and names they offer. Where a record is converted, the result is compared
 * as a whole, so an extra byte or field shows up too. The last test switches the global
 * Language::code, which the records read when asked for a name or title, and leaves it at Korean.
 */
#include <gtest/gtest.h>

#include "backend/server_manager.h"

namespace vorn {
namespace {

TEST(AvatarRecord, Takes44LittleEndianBytes) {
  UserAvatarData look{.charType = 8};
  look.customCfg[4] = {4, -1};
  ByteWriter writer;
  look.SerializeAvatarData(writer);
  const Bytes bytes = writer.Take();
  // 4 bytes for the character type and five pairs of 8 make 4 + 5 * 8 = 44. The last pair starts
  // at 4 + 4 * 8 = 36, and its -1 fills bytes 40 to 43 with 0xFF.
  Bytes expected(44);
  expected[0] = 8;
  expected[36] = 4;
  std::fill_n(&expected[40], 4, 0xFF);
  EXPECT_EQ(bytes, expected);

  UserAvatarData read;
  ByteReader reader(bytes);
  read.DeserializeAvatarData(reader);
  EXPECT_EQ(read, look);
}

TEST(AvatarRecord, ThePacketHasFivePairsHoweverManyCame) {
  const CustomizerConfiguration pair{1, 2};
  // Two pairs are filled up with three default ones, and 900 are cut to five.
  EXPECT_EQ((UserAvatarData{3, {pair, pair}}.GetAvatarPacket()), (UserAvatarPacket{3, {pair, pair}}));
  EXPECT_EQ((UserAvatarData{3, std::vector(900, pair)}.GetAvatarPacket()),
            (UserAvatarPacket{3, {pair, pair, pair, pair, pair}}));
}

TEST(DateTime, ReadsTheFormsThatBackEndsWrite) {
  // An offset is taken off to reach UTC: 03:30 at +09:00 is 18:30 of the day before, and 09:30 at
  // -01:30 is 11:00.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29T09:30:00.250Z", "2024-02-29T09:30:00.250Z"},
      {"2024-05-01 09:30:00", "2024-05-01T09:30:00.000Z"},
      {"2024-05-01T03:30:00.1234567+09:00", "2024-04-30T18:30:00.123Z"},
      {"2024-05-01T09:30:00-0130", "2024-05-01T11:00:00.000Z"},
      {"2024-05-01", "2024-05-01T00:00:00.000Z"},
      {"", "0001-01-01T00:00:00.000Z"},
  };
  for (const auto& [text, moment] : cases) EXPECT_EQ(DateTime::FromText(text).ToText(), moment);
  for (const char* broken : {"2023-02-29", "2024-05-01T24:00:00Z", "2024-05-01T09:30", "2024-05-01x", "today"}) {
    EXPECT_THROW(DateTime::FromText(broken), JsonError) << broken;
  }
}

TEST(ProductRecords, AnOwnershipStartsOnlyAtAnExactlyWrittenTime) {
  const auto start = [](const char* text) { return DateTime{VornProductProperty{.startedAt = text}.GetDateTime()}; };
  EXPECT_EQ(start("2024-05-01T09:30:00.250Z").ToText(), "2024-05-01T09:30:00.250Z");
  // The form with +00:00 names the same instant as the accepted text, yet it gives the zero time:
  // milliseconds and the Z are both required, and a miss is no error.
  for (const char* other : {"2024-05-01T09:30:00Z", "2024-05-01T09:30:00.250+00:00", ""})
    EXPECT_EQ(start(other), DateTime());
}

TEST(ProductRecords, TypesGoByNameAndCopiesDropTheShopsFlags) {
  EXPECT_EQ(NameOf(ItemType(9)), "petItem");
  EXPECT_EQ(NameOf(ItemType(42)), "42");
  EXPECT_EQ(ItemTypeNamed("petHouse"), ItemType(10));
  EXPECT_EQ(ItemTypeNamed("Pet"), ItemType::unknown);
  EXPECT_EQ(NameOf(CharacterTypes(23)), "eOneBodyKingY");
  const VornProductClient flagged{
      .productCode = 5, .allowStack = true, .latest = true, .hide = true, .expirationTime = 9};
  EXPECT_EQ(DumpJson(VornProductClient::From(flagged)), DumpJson(VornProductClient{.productCode = 5}));
  EXPECT_EQ(DumpJson(VornProductClient::From(VornProduct{._id = "p", .name = "n", .vornCoin = 3})),
            DumpJson(VornProductClient{.name = "n", .vornCoin = 3}));
}

TEST(DealList, OnlyANullOwnershipMeansOpen) {
  const auto list = ParseJson<PlacedDealList>(R"({"data":[
      {"_id":"sold","voxelObjectDatumId":"v","nextVoxelObjectDataOwnershipId":""},
      {"_id":"open","voxelObjectDatumId":"v","nextVoxelObjectDataOwnershipId":null}]})");
  // Both deals are for "v", so the sold one has to be passed over; the result points into the
  // list.
  EXPECT_EQ(list.FindOpenDeal("v"), &list.data[1]);
  EXPECT_EQ(list.FindOpenDeal("other"), nullptr);
}

TEST(WorldRecord, ListsTheSlotsOfOneTypeThemselves) {
  MyWorldData world{.myWorldVoxel = {{"outdoor"}, {"indoor"}, {"Indoor"}, {"indoor"}}};
  // The type is compared exactly, so "Indoor" is skipped, and the pointers lead to the world's own
  // slots, not to copies.
  EXPECT_EQ(world.GetVoxelList(MyWorldType::Indoor), (std::vector{&world.myWorldVoxel[1], &world.myWorldVoxel[3]}));
  // The capitalised name is not recognised and falls back to outdoor.
  EXPECT_EQ(world.GetVoxelList(MyWorldUtility::GetMyWorldType("Indoor")), std::vector{&world.myWorldVoxel[0]});
}

TEST(PetRecord, ItsProductTellsItsTemplate) {
  EXPECT_EQ(VornAIPetData{.productId = buildSettings.dogProductId}.Path(), "VornPetTypeA");
  EXPECT_EQ(VornAIPetData{.productId = buildSettings.catProductId}.Path(), "VornPetTypeB");
  EXPECT_EQ(VornAIPetData{.productId = "hat"}.Path(), "");
}

TEST(Records, FollowTheLanguageExceptForADrawnMission) {
  const VornDailyQuestFormat mission{.titleKr = "산책", .titleEn = "Walk"};
  Language::code = Language::kEnglish;
  // The drawn mission copies its title now, in English; the mission itself looks it up when asked.
  const VornDailyQuestFormatClient drawn(mission, false);
  EXPECT_EQ(VornZoneData{.displayName = "명동"}.GetDisplayName(), "Myeongdong");
  EXPECT_EQ(VornZoneData{.displayName = "제주"}.GetDisplayName(), "제주");
  Language::code = Language::kKorean;
  EXPECT_EQ(VornZoneData{.displayName = "명동"}.GetDisplayName(), "명동");
  EXPECT_EQ(mission.GetTitle(), "산책");
  EXPECT_EQ(drawn.title, "Walk");
}

}  // namespace
}  // namespace vorn
