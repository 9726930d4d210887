/*
 * Plays whole visits to the shop through running games: steps go in as lines of text, and the
 * results are read back as on-screen text, console replies and log lines. A test first enters the
 * zone and dismisses the opening dialogs, then buys, wears or throws away items. What an avatar
 * looks like comes from the player list a game prints, so a second game can confirm what the first
 * one did. State such as money and owned items carries on from step to step within a test, so
 * purchases cannot be reordered without changing the expected balances.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "game.h"

namespace vorn {
namespace {

// Helpers take the game they act on, so the same check can be put to the acting player's game or
// to an onlooker's.
class ShopJourney : public Journey {
 protected:
  /// Past the guide and the day's news.
  static void Arrive(Game& game, const std::string& name, bool english) {
    // `english` has to agree with the language the game was launched in, since these texts are
    // waited for literally; with the wrong one the first expect finds nothing within its 60
    // seconds.
    const std::string guide = english ? "Let's go" : "시작하기",
                      news = english ? "Not again today" : "오늘은 그만 보기";
    game.Do(fmt::format("{}\nexpect \"{}\" 60\ntap \"{}\"\nexpect \"{}\" 20\ntap \"{}\"\nwait 1", EnterSteps(name),
                        guide, guide, news, news));
  }
  // One avatar as read from a line of the player list; the position is parsed too but not kept.
  struct Seen {
    // Stays -1 when the avatar is not listed, so a comparison with the body numbers used here (3,
    // 5, 20) fails instead of matching by accident.
    int body = -1;
    float scale = 0;
    std::string motion;
    std::string parts;
  };
  /// How `game` sees the avatar of that name.
  static Seen Look(Game& game, const std::string& name) {
    for (const std::string& line : game.Do("call Player List")) {
      // Fields are split at whitespace in a fixed order: name, body, scale, motion, x, y, z,
      // parts. A change to what the command prints must be made here too.
      std::istringstream words(line);
      std::string avatar;
      Vec3 at;
      // Fresh for each line, so values from another avatar's line or from a half-parsed one cannot
      // leak into the result.
      Seen seen;
      // The whole line has to parse before the name counts: a line that breaks off before the
      // parts is skipped, even if it begins with the right name.
      if (words >> avatar >> seen.body >> seen.scale >> seen.motion >> at.x >> at.y >> at.z >> seen.parts &&
          avatar == name) {
        return seen;
      }
    }
    // An avatar that is not listed gives the defaults, not an error, so callers can keep polling
    // until it appears.
    return {};
  }
  /// Whether `game` comes to see the avatar of that name so within a few seconds.
  static bool ComesToSee(Game& game, const std::string& name, const std::function<bool(const Seen&)>& wanted) {
    // Looks before it waits, so a state that has already arrived costs no delay. 20 tries with
    // 0.25 seconds between them give the news about 5 seconds to travel from one game to the
    // other.
    for (int tries = 0; tries < 20; ++tries) {
      if (wanted(Look(game, name))) return true;
      game.Do("wait 0.25");
    }
    return false;
  }
};

TEST_F(ShopJourney, ABuyerDressesDrinksAndWearsEffectsAndAnotherPlayerSeesIt) {
  Game a = Launch("a", {"--fast"});
  Arrive(a, "ann", true);
  a.Do("tap Shop\nexpect Costumes 20\nwait 1");
  a.Shot("shop");
  // The balance of 28,000 after this purchase is what the basket's price of 28,200 is measured
  // against: the basket must cost more than that for the question about cash to come up.
  a.Do(
      "tap \"Buy School boy\"\nexpect \"Would you like to buy School boy\"\ntap Yes\n"
      "expect \"You have purchased an item.\" 10\nexpect Owned\nexpect 28,000 10");
  a.Shot("shop_bought");
  a.Do("tap \"Rotate\"\ndrag 0.1 0.5 0.2 0.5 0.3\ntap Avatars\nwait 1\ntap \"Basket Man D character\"\nwait 2");
  a.Shot("shop_avatars");
  a.Do("tap Hair\nwait 1\ntap \"Basket Man D hair C\"\nwait 1");
  a.Shot("shop_basket");
  // The basket costs 28,200: more than the coin, so it asks to use cash.
  a.Do(
      "tap BuyAll\nexpect \"Would you like to buy all the items in your cart?\"\ntap Yes\n"
      "expect \"You need more money. Do you want to use cash?\"\ntap Yes\n"
      "expect \"Basket items have been purchased.\" 10\nexpect 4,800 10");
  // King is refused even with cash, and Yes on the charge message leads to the payment page that
  // the log check below looks for. Nothing is bought here, so the balance of 4,800 still stands.
  a.Do(
      "tap Costumes\nwait 1\ntap \"Buy King\"\nexpect \"Would you like to buy King\"\ntap Yes\nexpect \"You need more "
      "money. Please charge!\"\ntap Yes\nwait 1");
  // A test run opens nothing outside the game; the device logs the address that it would have opened.
  EXPECT_NE(a.LogText().find("Headless: not opening " + server.Origin() + "/payment"), std::string::npos)
      << "no payment page";
  a.Do("tap Items\nwait 1\ntap chevron_right\nwait 1");
  a.Shot("shop_items");
  a.Do(
      "tap \"Buy Giant Potion\"\nexpect \"Would you like to buy Giant Potion\"\ntap Yes\n"
      "expect \"Do you want to use cash?\"\ntap Yes\n"
      "expect \"You have purchased an item.\" 10\ntap Rides\nwait 1");
  a.Shot("shop_rides");
  a.Do("tap CloseShop\nwait 1");

  // Bob joins before ann uses anything, so the costume and the growth reach him as changes while
  // he is in the zone.
  Game b = Launch("b", {"--fast"});
  Arrive(b, "bob", true);
  a.Do("tap Inventory\nexpect Inventory\nwait 1");
  a.Shot("inventory");
  a.Do("tap \"교복 남자\"\nexpect Throw\nwait 1");
  a.Shot("detail");
  a.Do("tap UseItem\nexpect \"Changed to School boy character.\" 10\nwait 2");
  // This is also the baseline for the potion: `scale` is kept from before it is used and compared
  // further down.
  const auto [body, scale, motion, parts] = Look(b, "ann");
  EXPECT_EQ(body, 20) << "bob does not see ann's costume";
  a.Do(
      "tap Items\nwait 1\ntap 거대거대\nexpect Throw\ntap UseItem\n"
      "expect \"Giant Potion Item Used.\" 10\nwait 1");
  a.Shot("potion");
  // Relative to the earlier look: from a scale of 1, ann must now be above 2 in bob's game.
  EXPECT_GT(Look(b, "ann").scale, scale * 2) << "bob does not see ann grow";

  // The bundle opens into the four potions; the effect goes on and off.
  a.Do(
      "tap Shop\nexpect Costumes 20\ntap Items\nwait 1\ntap \"Buy Love\"\ntap Yes\ntap Yes\n"
      "expect \"You have purchased an item.\" 10\ntap chevron_right\ntap chevron_right\nwait 1\n"
      "tap \"Buy Potion bundle\"\ntap Yes\ntap Yes\nexpect \"You have purchased an item.\" 10\nexpect 1,800 10\n"
      "tap chevron_right\nwait 1\ntap \"Buy Donut\"\ntap Yes\ntap Yes\nexpect 1,500 10\n"
      "gone \"You have purchased an item.\" 10\ntap Dances\nwait 1\ntap \"Buy Salsa\"\ntap Yes\ntap Yes\n"
      "expect \"You have purchased an item.\" 10");
  a.Do("wait 1");
  // The quotes belong to the text looked for. A bare 500 would also be found in 1,500, the balance
  // before the dance.
  EXPECT_TRUE(a.Shows("\"500\"")) << "the dance did not cost 1,000";
  a.Do("tap CloseShop\ntap Inventory\ntap Items\nexpect 점프점프 10\nexpect 작아작아\nwait 1");
  a.Shot("inventory_items");
  // Polls like ComesToSee, but in both directions: with true it waits for ann's line to appear,
  // with false for it to go. The space after the name keeps a longer name such as anna from
  // matching.
  const auto bobSeesLove = [&b](bool wanted) {
    for (int tries = 0; tries < 20; ++tries) {
      const std::vector<std::string> worn = b.Do("call VornInventory Effects");
      if (std::ranges::any_of(worn, [](const std::string& line) { return line.starts_with("ann "); }) == wanted) {
        return true;
      }
      b.Do("wait 0.25");
    }
    return false;
  };
  a.Do("tap 러브러브\ntap UseItem\nexpect \"Love Item Used.\" 10\nwait 1");
  a.Shot("love");
  EXPECT_TRUE(bobSeesLove(true)) << "bob does not see ann's effect";
  // Using the same item a second time takes the effect off again, hence the other message.
  a.Do("tap Inventory\ntap Items\ntap 러브러브\ntap UseItem\nexpect \"Love Item Stopped.\" 10");
  EXPECT_TRUE(bobSeesLove(false)) << "bob still sees ann's effect";
  a.Do("tap Inventory\ntap Items\ntap 도넛\ntap UseItem\nexpect \"Donut Item Used.\" 10");

  // In the costume, the new dance from the dance menu; then the modular character, and the part on it.
  a.Do("tap Gestures\nwait 1\ntap Salsa\nwait 0.3");
  EXPECT_TRUE(ComesToSee(b, "ann", [](const Seen& seen) { return seen.motion == "danceSalsa"; }))
      << "bob does not see ann dance";
  // Being constexpr, it can be read in the lambdas below that capture nothing; as a plain variable
  // it would have to be captured.
  constexpr int kManD = 3;
  a.Do("wait 2\ntap Inventory\ntap Avatars\nwait 1\ntap \"남자 D 캐릭터\"\ntap UseItem\nwait 2");
  EXPECT_TRUE(ComesToSee(b, "ann", [](const Seen& seen) { return seen.body == kManD; }))
      << "bob does not see ann's modular character";
  // Read after the change of body, so that the comparison below shows the effect of the hair
  // alone.
  const std::string before = Look(a, "ann").parts;
  a.Do("tap Inventory\ntap Avatars\nwait 1\ntap \"남자 D 헤어 C\"\ntap UseItem\nwait 2");
  // Ann's own view is the reference from here on: bob's view, and both views after the new
  // sign-in, must give the same parts.
  const Seen worn = Look(a, "ann");
  EXPECT_NE(worn.parts, before) << "the part changed nothing";
  EXPECT_TRUE(ComesToSee(b, "ann", [&](const Seen& seen) { return seen.body == kManD && seen.parts == worn.parts; }))
      << "bob does not see ann's part";
  // Signed in anew, ann wears it still, and bob sees it.
  a.Do(
      "tap Leave\ntap Yes\nexpect \"Where to today?\" 30\nenter zone-seoul\nexpect \"Let's go\" 60\ntap \"Let's "
      "go\"\nwait 1");
  // Every disconnection is logged as an error, also one that the player asked for.
  EXPECT_THAT(a.TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnDisconnected:Requested")));
  const Seen again = Look(a, "ann");
  EXPECT_EQ(again.body, kManD);
  EXPECT_EQ(again.parts, worn.parts);
  EXPECT_TRUE(ComesToSee(b, "ann", [&](const Seen& seen) { return seen.body == kManD && seen.parts == worn.parts; }))
      << "bob does not see ann's look after she came back";

  a.Do("tap Avatar\nexpect \"Dress up\" 10\nwait 1");
  a.Shot("avatar_panel");
  a.Do("tap Woman\nwait 1\ntap CloseAvatar\nwait 1");
  // Looked at once, after the wait, and not with ComesToSee: the old look is the wanted one, so
  // polling would succeed at once and prove nothing.
  EXPECT_EQ(Look(b, "ann").body, kManD) << "leaving without applying changed the look";
}

TEST_F(ShopJourney, TheShopInventoryAndPanelInKorean) {
  Game a = Launch("a", {"--fast", "--language", "ko"});
  Arrive(a, "mina", false);
  a.Do("tap Shop\nexpect \"기본 의상\" 20\nwait 1\ntap \"Basket School girl\"\nwait 1");
  a.Shot("shop_ko");
  a.Do(
      "tap \"Buy School girl\"\nexpect \"교복 여자을 구매 하시겠습니까?\"\ntap 예\nexpect 보유중 10\ntap 아바타\nwait "
      "1");
  a.Shot("shop_avatars_ko");
  // A dance plays on the costume it is previewed on; bought, it joins the dance menu.
  a.Do("tap \"기본 의상\"\nwait 1\ntap \"Basket School girl\"\ntap 댄스\nwait 1\ntap \"Basket Salsa\"\nwait 1");
  a.Shot("dance_preview_ko");
  a.Do("tap \"Buy Salsa\"\nexpect \"살사을 구매 하시겠습니까?\"\ntap 예\nexpect 27,000 10");
  a.Do("tap CloseShop\nwait 1\ntap Inventory\nexpect 인벤토리\ntap \"교복 여자\"\nexpect 버리기\nwait 1");
  a.Shot("detail_ko");
  // The costume is thrown away while the dance stays owned, so the dance menu below must still
  // offer it.
  a.Do("tap ThrowAway\nexpect \"아이템을 정말로 버리겠습니까?\"\ntap 예\nexpect \"아이템을 버렸습니다.\" 10\nwait 1");
  a.Shot("inventory_ko");
  a.Do("tap CloseInventory\ntap Gestures\nwait 1");
  a.Shot("dances_ko");
  a.Do("tap 살사\nwait 0.5");
  EXPECT_EQ(Look(a, "mina").motion, "danceSalsa") << "the bought dance is not in the menu";
  a.Do("tap Inventory\nexpect 인벤토리");
  a.Do("tap CloseInventory\ntap Avatar\nexpect \"아바타 꾸미기\" 10\ntap Woman\nwait 1");
  a.Shot("avatar_panel_ko");
  a.Do("tap Apply\nwait 2\ntap CloseAvatar\nwait 1");
  // Woman was tapped and then applied, so body 5 is now expected; in the English journey the same
  // tap without Apply leaves the look alone.
  EXPECT_EQ(Look(a, "mina").body, 5) << "the applied look is not worn";
  // Signed in anew, the look is the applied one.
  a.Do("tap Leave\ntap 예\nwait 3\nenter zone-seoul\nwait 2");
  EXPECT_EQ(Look(a, "mina").body, 5) << "the look was not kept";
  EXPECT_THAT(a.TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnDisconnected:Requested")));
}

// The pet tabs are there in the city, where the pets' keeper runs; a previewed pet stands still, with no collider.
TEST_F(ShopJourney, ThePetTabsTheirTilesAndAStillPetInThePreviewInBothLanguages) {
  // Both passes run against the same server, so they enter under different player names, ann and
  // mina. The game of one pass is closed before the next begins.
  for (const bool english : {true, false}) {
    const std::string language = english ? "en" : "ko", pets = english ? "Pets" : "펫";
    Game a = Launch(language, {"--fast", "--language", language});
    Arrive(a, english ? "ann" : "mina", english);
    a.Do(fmt::format("tap Shop\nwait 2\ntap \"{}\"\nwait 1", pets));
    a.Shot("shop_pets_" + language);
    a.Do("tap \"Basket Little rabbit\"\nwait 2");
    a.Shot("shop_pet_preview_" + language);
    const std::vector<std::string> first = a.Do("call VornAvatarPreviewer Pet");
    // Stops here on an empty reply, because the lines below index the first element.
    ASSERT_EQ(first.size(), 1u) << "no pet in the preview";
    EXPECT_THAT(first[0], testing::StartsWith("VornPetRabbit "));
    EXPECT_THAT(first[0], testing::EndsWith("colliders=0 agents=0"));
    a.Do("wait 2");
    // Compares the full reply, so a change in anything it prints about the pet counts as movement.
    EXPECT_EQ(a.Do("call VornAvatarPreviewer Pet"), first) << "the previewed pet moved by itself";
    a.Do("tap \"Basket AI kitten\"\nwait 2");
    a.Shot("shop_pet_kitten_" + language);
    EXPECT_THAT(a.Do("call VornAvatarPreviewer Pet"), testing::ElementsAre(testing::StartsWith("VornPetTypeB ")));
    a.Do("tap \"Buy Little rabbit\"\nwait 1\ntap \"" + std::string(english ? "Yes" : "예") +
         "\"\nwait 3\ntap CloseShop\nwait 1");
    EXPECT_TRUE(a.Do("call VornAvatarPreviewer Pet").empty()) << "the preview keeps the pet after the shop closed";
    a.Do(fmt::format("tap Inventory\nwait 1\ntap \"{}\"\nwait 1", pets));
    a.Shot("inventory_pets_" + language);
    // The inventory shows this name in Korean in both languages, although the shop's button says
    // Little rabbit.
    EXPECT_TRUE(a.Shows("\"꼬마 토끼\"")) << "the bought pet is not in the inventory";
  }
}

}  // namespace
}  // namespace vorn
