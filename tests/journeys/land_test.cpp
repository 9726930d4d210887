#include <gmock/gmock.h>

#include <cstdio>

#include "game.h"
#include "server/store/database.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr const char* kCat = "치즈 고양이 집";

/// Three players in Seoul: Ann deals in land, Bob watches and likes, Cy comes late.
class LandJourney : public Journey {
 protected:
  static void Arrive(Game& game, const std::string& name) {
    game.Do(
        fmt::format("{}\nexpect \"Let's go\" 60\ntap \"Let's go\"\nexpect \"Not again today\" 20\n"
                    "tap \"Not again today\"",
                    EnterSteps(name)));
  }
  /// "x y z yaw scale" of the cat on Ann's plot as `game` sees it, or empty when it does not stand there. A copy that
  /// stood where it was bought stays in the watchers' maps until they load them again.
  static std::string Cat(Game& game) {
    const std::string prefix = std::string(kCat) + "|30.00 0.00 125.00";
    for (const std::string& line : game.Do("call BuildingCard List")) {
      if (line.starts_with(prefix)) return line.substr(line.find('|') + 1);
    }
    return {};
  }
  static bool SeesCat(Game& game, std::string_view wanted, float seconds = 10) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
      if (const std::string seen = Cat(game); !seen.empty() && seen.starts_with(wanted)) return true;
      game.Do("wait 0.25");
    }
    return false;
  }
  static bool LosesCat(Game& game, float seconds = 10) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
      if (Cat(game).empty()) return true;
      game.Do("wait 0.25");
    }
    return false;
  }
  /// The user who offers the cat house for sale, and the price.
  std::pair<std::string, int64_t> CatOffer() const {
    Database db(server.DatabaseFile());
    const Row offer = db.First(
                            "SELECT o.sellerId, o.vornCoin FROM offers o JOIN buildings b ON b._id = "
                            "o.voxelObjectDatumId WHERE b.name = ?",
                            std::string(kCat))
                          .value();
    return {offer.Text("sellerId"), offer.Integer("vornCoin")};
  }
  int64_t CoinsOf(const std::string& userId) const {
    Database db(server.DatabaseFile());
    return db.First("SELECT vornCoin FROM users WHERE _id = ?", userId).value().Integer("vornCoin");
  }
  /// The first "x y" line that a step printed, in screen fractions.
  static std::optional<Vec2> ScreenPlace(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      Vec2 at;
      if (std::sscanf(line.c_str(), "%f %f", &at.x, &at.y) == 2) return at;
    }
    return std::nullopt;
  }
  static void Touch(Game& game, Vec2 at) { game.Do(fmt::format("drag {0} {1} {0} {1} 0\nwait 0.5", at.x, at.y)); }
  /// Turns the camera until the building is well on screen, points at it, and taps the mailbox that comes up beside
  /// it, as a finger does. Gives whether there was a mailbox to tap.
  static bool TapMailboxOf(Game& game, const std::string& name) {
    constexpr int kTurns = 12;
    for (int turn = 0; turn < kTurns; ++turn) {
      const auto seen = ScreenPlace(game.Do(fmt::format("call BuildingCard ScreenOf \"{}\"", name)));
      if (seen && seen->x > 0.15f && seen->x < 0.65f && seen->y > 0.25f && seen->y < 0.92f) {
        Touch(game, *seen);
        if (const auto box = ScreenPlace(game.Do("call BuildingCard MailBox"))) {
          game.Shot("land-mailbox");
          Touch(game, *box);
          return true;
        }
      }
      game.Do("drag 0.7 0.45 0.4 0.45 0.3\nwait 0.3");
    }
    return false;
  }
  static void Pick(Game& game, int x, int z) {
    game.Do(fmt::format("call PurchaseExplorer TapAt {} {}\nwait 1", x, z));
  }
};

TEST_F(LandJourney, AnnBuysRentsBuildsTurnsAndGivesBackWhileBobAndCyWatch) {
  Game ann = Launch("ann");
  Game bob = Launch("bob");
  Arrive(ann, "ann");
  Arrive(bob, "bob");

  // Ann buys the cat house, which is on sale: her coins fall by its price, the seller's rise by it, and it leaves
  // her map.
  const auto [seller, price] = CatOffer();
  const int64_t sellerCoins = CoinsOf(seller);
  ann.Do(
      fmt::format("call BuildingCard OpenFor \"{}\"\nexpect 7000 10\nexpect 30,000\ntap BuyBuilding\n"
                  "expect \"The building has been purchased\" 10\nexpect 23,000 10\ntap CloseCard",
                  kCat));
  EXPECT_THAT(ann.Do("call BuildingCard List"), testing::Not(testing::Contains(HasSubstr(kCat))));
  EXPECT_EQ(price, 7000);
  EXPECT_EQ(CoinsOf(seller), sellerCoins + price);

  // She enters the city again: the back end has taken the cat house off the map.
  ann.Do("tap Leave\nexpect \"Do you want to leave Seoul City?\"\ntap Yes\nexpect \"Where to today?\" 30");
  ann.Do("enter zone-seoul\nexpect \"Let's go\" 60\ntap \"Let's go\"\nwait 1");
  // Every disconnection is logged as an error, also one that the player asked for.
  EXPECT_THAT(ann.TakeErrors(), testing::ElementsAre(HasSubstr("OnDisconnected:Requested")));
  EXPECT_THAT(ann.Do("call BuildingCard List"), testing::Not(testing::Contains(HasSubstr(kCat))));

  // The land view: pan, turn the view, and pick a free plot.
  ann.Do(
      "tap PurchaseStateButton\nwait 1\ndrag 0.5 0.5 0.45 0.55 0.4\ntap ViewToggle\nwait 0.5\ntap ViewToggle\nwait "
      "0.5");
  Pick(ann, 30, 125);
  ann.Do("expect \"Free land\"\nexpect \"25th Street\"\nexpect 10000");
  ann.Shot("land-free");
  ann.Do("tap RentLand\nexpect \"Land rental is complete.\" 10");
  bob.Do("expect \"ann has purchased\" 10");
  ann.Do("wait 1\nexpect \"My land\"");
  Pick(ann, 40, 125);
  ann.Do("wait 2.5\ntap RentLand\nexpect \"Land rental is complete.\" 10");

  // Ann puts the cat house on her first plot and turns it both ways; Bob sees each change at once.
  Pick(ann, 30, 125);
  ann.Do(
      "expect \"My land\"\ntap Edit\nexpect \"승인 완료\" 10\ntap \"승인 완료\"\n"
      "expect \"Building information has been updated.\" 10");
  ann.Shot("land-placed");
  ASSERT_TRUE(SeesCat(bob, "30.00 0.00 125.00")) << Cat(bob);
  // Bob's board tells of it in his language.
  bob.Do("expect \"ann has built\" 10");
  bob.Shot("land-built-notice");
  ann.Do("tap TurnLeft\nexpect \"Rotation has been applied.\" 10");
  EXPECT_TRUE(SeesCat(bob, "30.00 0.00 125.00 270")) << Cat(bob);
  ann.Do("wait 2.5\ntap TurnRight\nexpect \"Rotation has been applied.\" 10");
  EXPECT_TRUE(SeesCat(bob, "30.00 0.00 125.00 0")) << Cat(bob);

  // Bob likes it: one more like, and 100 more in value; the certificate lists three owners, Ann last.
  bob.Do(fmt::format("call BuildingCard OpenFor \"{}\"\nexpect \"Ownership history\" 10\nwait 1", kCat));
  bob.Do("tap Like\nwait 1\nexpect 100 10");
  bob.Shot("land-card");
  bob.Do("drag 0.5 0.3 0.5 0.8 0.5\nwait 0.5\ntap \"Show all\"\nwait 0.5");
  EXPECT_TRUE(bob.Shows("Transfer of Authority"));
  bob.Shot("land-history");
  bob.Do("tap CloseCard");

  // Ann hides it and shows it again, at its size; then she lists her buildings and jumps above it.
  ann.Do("tap \"Hide my buildings\"\nwait 1");
  EXPECT_THAT(Cat(ann), HasSubstr(" 0.00"));
  ann.Do("tap \"Hide my buildings\"\nwait 1");
  EXPECT_THAT(Cat(ann), testing::EndsWith(" 1.00"));
  // The first plot was free and the second cost 10,000.
  ann.Do("tap LeaveLandView\nwait 1\nexpect 13,000");
  ann.Do(fmt::format("tap MyVoxel\nexpect \"{}\" 10", kCat));
  ann.Shot("land-my-estate");
  ann.Do(fmt::format("tap \"{}\"", kCat));
  const Vec3 jumped = ann.Where();
  EXPECT_NEAR(jumped.x, 30, 1);
  EXPECT_NEAR(jumped.z, 125, 1);
  ann.Do("tap CloseMyEstate");

  // She steps off the roof, points at the cat house, and its card opens from the mailbox beside it.
  ann.Do("stick 0 1 4\nwait 1");
  ASSERT_TRUE(TapMailboxOf(ann, kCat));
  ann.Do(fmt::format("expect \"Ownership history\" 10\nexpect \"{}\"", kCat));
  ann.Shot("land-mailbox-card");
  ann.Do("tap CloseCard");

  // Ann demolishes it and places it again; Cy, who comes now, sees what the back end holds.
  ann.Do("tap PurchaseStateButton\nwait 1");
  Pick(ann, 30, 125);
  ann.Do("tap Edit\ntap Demolish\nexpect \"The building has been demolished\" 10");
  ASSERT_TRUE(LosesCat(bob));
  ann.Do("wait 2.5\ntap \"승인 완료\"\nexpect \"Building information has been updated.\" 10");
  EXPECT_TRUE(SeesCat(bob, "30.00 0.00 125.00"));
  Game cy = Launch("cy");
  Arrive(cy, "cy");
  EXPECT_TRUE(SeesCat(cy, "30.00 0.00 125.00", 20)) << Cat(cy);

  // Ann gives both plots back; the building goes for everybody.
  ann.Do("tap Return\ntap GiveBack\nexpect \"Land return is complete.\" 10");
  Pick(ann, 40, 125);
  ann.Do("tap Return\ntap GiveBack\nexpect \"Land return is complete.\" 10");
  for (Game* watcher : {&bob, &cy}) EXPECT_TRUE(LosesCat(*watcher));
  EXPECT_THAT(ann.TakeErrors(), testing::IsEmpty());
}

TEST_F(LandJourney, TheLandScreensCardAndListSpeakKorean) {
  Game ann = Launch("ann", {"--language", "ko"});
  Game bob = Launch("bob", {"--language", "ko"});
  for (auto [game, name] : {std::pair{&ann, "ann"}, std::pair{&bob, "bob"}}) {
    game->Do(EnterSteps(name) + std::string(kSettleStepsKo));
  }
  ann.Do(fmt::format("call BuildingCard OpenFor \"{}\"\nexpect \"건축물 소유 이력\" 10\nexpect 판매 10", kCat));
  ann.Shot("land-card-ko");
  ann.Do("tap BuyBuilding\nexpect \"건물이 구매 되었습니다.\" 10\ntap CloseCard");
  ann.Do("tap PurchaseStateButton\nexpect \"빈 땅을 눌러 고르세요\" 10");
  Pick(ann, 30, 125);
  ann.Do("expect \"빈 땅\"\nexpect \"서울 25길\"\nexpect \"이 땅 빌리기\"");
  ann.Shot("land-free-ko");
  ann.Do("tap RentLand\nexpect \"토지대여가 완료 되었습니다.\" 10\nexpect \"내 땅\" 10\nexpect \"토지 정보\"");
  ann.Shot("land-own-ko");
  ann.Do("tap Edit\nexpect \"승인 완료\" 10\ntap \"승인 완료\"\nexpect \"건물 정보가 업데이트 되었습니다.\" 10");
  ann.Shot("land-placed-ko");
  ann.Do("tap Return\nexpect \"토지 반납\"");
  ann.Shot("land-return-ko");

  bob.Do("tap PurchaseStateButton\nwait 1");
  Pick(bob, 30, 125);
  bob.Do("expect \"다른 플레이어의 땅\"\nexpect ann");
  bob.Shot("land-someone-ko");
  bob.Do(
      fmt::format("tap LeaveLandView\ncall BuildingCard OpenFor \"{}\"\nexpect \"건축물 소유 이력\" 10\nwait 1", kCat));
  bob.Do("drag 0.5 0.3 0.5 0.8 0.5\nwait 0.5\ntap \"더 보기\"\nexpect 접기\nexpect \"일 구매\"");
  bob.Shot("land-history-ko");

  ann.Do(fmt::format("tap LeaveLandView\ntap MyVoxel\nexpect \"도시에 이름표 보이기\" 10\nexpect \"{}\" 10", kCat));
  ann.Shot("land-my-estate-ko");
  ann.Do("tap CloseMyEstate");
  EXPECT_THAT(ann.TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(bob.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
