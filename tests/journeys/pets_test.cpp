#include <gmock/gmock.h>

#include <sstream>

#include "game.h"

namespace vorn {
namespace {

struct PetSeen {
  std::string kind, name;
  Vec3 at{0};
  bool mine = false;
  Vec2 screen{-1};
  std::string rest;
};

class PetsJourney : public Journey {
 protected:
  /// The words a player meets on the way, in one language. Purchase buttons go by the English name everywhere.
  struct Words {
    std::string guide, news, shopPets, puppy, yes, inventoryPets, naming, placeholder, next, created;
  };
  static inline const Words kEnglish{
      "Let's go", "Not again today", "Pets",        "AI puppy", "Yes",
      "Pets",     "Name your pet",   "Type a name", "Next",     "Add on your pet's name."};
  static inline const Words kKorean{
      "시작하기", "오늘은 그만 보기",    "펫", "AI puppy", "예", "펫", "펫 이름 짓기", "이름을 입력하세요",
      "다음",     "펫이 생성되었습니다."};

  static void Arrive(Game& game, const std::string& name, const Words& words = kEnglish) {
    game.Do(fmt::format("{}\nexpect \"{}\" 60\ntap \"{}\"\nexpect \"{}\" 20\ntap \"{}\"\nwait 1", EnterSteps(name),
                        words.guide, words.guide, words.news, words.news));
  }
  /// The pets that `game` has in its scene.
  static std::vector<PetSeen> Pets(Game& game) {
    std::vector<PetSeen> pets;
    for (const std::string& line : game.Do("call PetManager List")) {
      std::istringstream words(line);
      PetSeen pet;
      std::string mine, screen;
      if (!(words >> pet.kind >> pet.name >> pet.at.x >> pet.at.y >> pet.at.z >> mine >> screen)) continue;
      if (pet.kind != "personal" && pet.kind != "world") continue;
      pet.mine = mine == "mine=1";
      std::sscanf(screen.c_str(), "screen=%f,%f", &pet.screen.x, &pet.screen.y);
      std::getline(words, pet.rest);
      pets.push_back(pet);
    }
    return pets;
  }
  static Vec3 Where(Game& game) {
    Vec3 at{0};
    std::istringstream(game.Do("where").at(0)) >> at.x >> at.y >> at.z;
    return at;
  }
  static void Say(Game& game, const std::string& line) {
    game.Do(fmt::format("tap ChatInput\ntype {}\nkey Enter\nwait 0.5", line));
  }
  /// Buys a product from the shop's tab; the English shop is also checked for its question and answer.
  static void Buy(Game& game, const std::string& tab, const std::string& product, bool secondPage = false,
                  const Words& words = kEnglish) {
    const std::string page = secondPage ? "tap chevron_right\nwait 1\n" : "";
    if (&words == &kEnglish) {
      game.Do(
          fmt::format("tap \"{}\"\nwait 1\n{}tap \"Buy {}\"\nexpect \"Would you like to buy {}\"\ntap Yes\n"
                      "expect \"You have purchased an item.\" 10\nwait 2.5",
                      tab, page, product, product));
    } else {
      game.Do(fmt::format("tap \"{}\"\nwait 1\n{}tap \"Buy {}\"\nwait 1\ntap \"{}\"\nwait 3", tab, page, product,
                          words.yes));
    }
  }
  /// Uses an item from the inventory's pet page by its Korean name.
  static void Use(Game& game, const std::string& item, const Words& words = kEnglish) {
    game.Do(fmt::format("tap Inventory\nwait 1\ntap \"{}\"\nwait 1\ntap \"{}\"\ntap UseItem\nwait 0.5",
                        words.inventoryPets, item));
  }
  static void Tap(Game& game, Vec2 screen) {
    game.Do(fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f} 0.05\nwait 0.5", screen.x, screen.y, screen.x, screen.y));
  }
  /// Taps the player's own pet until `question` shows, three times at most, reading its place anew before each tap:
  /// on a loaded machine a pet that is still moving may have left the spot by the time the tap comes, and a player
  /// would tap again. Gives where each tap went, for a failure's message.
  static std::string TapOwnPetUntil(Game& game, const std::string& question) {
    std::string tried;
    for (int attempt = 0; attempt < 3 && !game.Shows(question); ++attempt) {
      const std::vector<PetSeen> pets = Pets(game);
      if (pets.size() != 1 || pets[0].screen.x < 0 || pets[0].screen.x > 1 || pets[0].screen.y < 0 ||
          pets[0].screen.y > 1) {
        return tried + fmt::format(" no single pet on screen: {} pets;", pets.size());
      }
      tried += fmt::format(" ({:.3f}, {:.3f}) {};", pets[0].screen.x, pets[0].screen.y, pets[0].rest);
      Tap(game, pets[0].screen);
      game.Do("wait 0.5");
    }
    return tried;
  }
  /// Adopts and names the dog, which then comes out.
  static void Adopt(Game& game, const std::string& name, const Words& words = kEnglish, const std::string& shot = "") {
    game.Do("tap Shop\nwait 3");
    Buy(game, words.shopPets, words.puppy, true, words);
    game.Do("tap CloseShop\nwait 1");
    Use(game, "AI 강아지", words);
    game.Do(fmt::format("expect \"{}\" 10\ntap \"{}\"\ntype {}", words.naming, words.placeholder, name));
    if (!shot.empty()) game.Shot(shot);
    game.Do(fmt::format("tap {}\nwait 1", words.next));
    if (!shot.empty()) game.Shot(shot + "_confirm");
    game.Do(fmt::format("tap {}\nexpect \"{}\" 10\ntap CloseInventory\nwait 2", words.yes, words.created));
  }
};

TEST_F(PetsJourney, TheDogIsNamedObeysEatsWalksAndIsSentBack) {
  Game a = Launch("a", {"--fast"});
  Arrive(a, "ann");
  Adopt(a, "Choco", kEnglish, "pet_naming");
  a.Shot("pet_adopted");
  std::vector<PetSeen> pets = Pets(a);
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_TRUE(pets[0].mine);
  a.Do("stick 1 0 2\nwait 3");
  pets = Pets(a);
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_LT(glm::distance(pets[0].at, Where(a)), 3.0f) << "the dog follows: " << pets[0].rest;

  Say(a, "앉아");
  a.Do("wait 2");
  EXPECT_THAT(Pets(a).at(0).rest, testing::HasSubstr("move=0"));  // Sitting, still.
  a.Shot("pet_sits");

  Say(a, "산책");
  a.Do("expect \"A walk\" 5");
  a.Shot("pet_walk_window");
  a.Do("tap Yes\nwait 1");
  const auto stored = [&] {
    const std::string rest = Pets(a).at(0).rest;
    return std::stoi(rest.substr(rest.find("stored=") + 7));
  };
  const int before = stored();
  a.Shot("pet_walks");
  a.Do("wait 101");
  EXPECT_EQ(stored(), std::min(before + 10, 100));

  a.Do("tap Shop\nexpect Costumes 20\nwait 1\ntap Pets\nwait 1");
  Buy(a, "Dog food", "Dog food");
  Buy(a, "Cat food", "Cat food");
  a.Do("tap CloseShop\nwait 1");
  Use(a, "고양이 사료");
  a.Do("expect \"Give other food!\" 5\ntap CloseInventory\nwait 1");
  Use(a, "강아지 사료");
  a.Do("expect \"Make your pet Happy!\" 5\ntap CloseInventory\nwait 4");
  a.Shot("pet_eats");

  EXPECT_THAT(Pets(a).at(0).rest, testing::HasSubstr("state=2 move=1")) << "after its meal the dog wanders again";
  // Told to wait, it stands still to be tapped. On a loaded machine it may still be slowing when its place is read,
  // so a tap that finds nothing is tried again at its new place, as a player would. They stand on open paving first,
  // away from the fountain where Haneul walks: where she arrived, a passer-by may come between the camera and the dog
  // and take the tap.
  a.Do("call Player Place 17.5 0 114.5\nwait 3");
  Say(a, "기다려");
  a.Do("wait 1.5");
  const std::string tried = TapOwnPetUntil(a, "send the pet back");
  ASSERT_TRUE(a.Shows("send the pet back")) << "taps at" << tried << " standing at " << a.Do("where").at(0) << "\n"
                                            << fmt::format("{}", fmt::join(a.Do("dump"), "\n"));
  a.Do("tap Yes\nwait 1");
  EXPECT_TRUE(Pets(a).empty());

  // A world pet keeps within six units of its owner on foot.
  a.Do("tap Shop\nexpect Costumes 20\nwait 1");
  Buy(a, "Pets", "Little rabbit");
  a.Do("tap CloseShop\nwait 1");
  Use(a, "꼬마 토끼");
  a.Do("tap CloseInventory\nwait 1");
  for (int run = 0; run < 3; ++run) {
    a.Do("stick 1 0 2");
    const std::vector<PetSeen> rabbit = Pets(a);
    ASSERT_EQ(rabbit.size(), 1u);
    EXPECT_EQ(rabbit[0].kind, "world");
    EXPECT_LE(glm::distance(rabbit[0].at, Where(a)), 6.5f) << "run " << run;
  }
}

TEST_F(PetsJourney, AnotherPlayerSeesTheDogFollowButCannotSendItBackAndARiderLosesTheWorldPet) {
  Game a = Launch("a", {"--language", "ko"});
  Game b = Launch("b");
  Arrive(a, "ann", kKorean);
  Arrive(b, "bob");
  Adopt(a, "초코", kKorean, "pet_naming_ko");
  a.Shot("pet_adopted_ko");
  Say(a, "산책");
  a.Do("expect \"펫과 함께 산책할까요?\" 5");
  a.Shot("pet_walk_window_ko");
  a.Do("tap \"아니요\"\ngone \"펫과 함께 산책할까요?\" 5");

  // bob sees ann's dog, not his own, beside ann wherever she walks.
  const auto annsDog = [&]() -> std::optional<PetSeen> {
    for (int tries = 0; tries < 40; ++tries) {
      const std::vector<PetSeen> pets = Pets(b);
      if (pets.size() == 1 && !pets[0].mine) return pets[0];
      b.Do("wait 0.25");
    }
    return std::nullopt;
  };
  ASSERT_TRUE(annsDog()) << "bob never saw the dog";
  a.Do("stick 0 1 3\nwait 3");
  const Vec3 ann = Where(a);
  b.Do("wait 1");
  const std::optional<PetSeen> seen = annsDog();
  ASSERT_TRUE(seen);
  EXPECT_LT(glm::distance(Vec2(seen->at.x, seen->at.z), Vec2(ann.x, ann.z)), 3.5f) << "bob sees it follow ann";
  b.Shot("pet_seen_by_other");

  // A tap right on somebody else's pet asks nothing, while the same tap by its owner on the spot where ann sees it
  // asks her.
  const auto onScreen = [](Vec2 at) { return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1; };
  ASSERT_TRUE(onScreen(seen->screen)) << "the dog is off bob's screen at " << seen->screen.x << ", " << seen->screen.y;
  Tap(b, seen->screen);
  EXPECT_FALSE(b.Shows("send the pet back")) << "bob's tap reached ann's dog";
  // The dog still follows, so a tap that finds nothing is tried again at its new place.
  const std::string tried = TapOwnPetUntil(a, "펫을 돌려보낼까요?");
  EXPECT_TRUE(a.Shows("펫을 돌려보낼까요?")) << "ann's own taps on her dog ask nothing, at" << tried;
  a.Do("tap \"아니요\"\nwait 0.5");
  ASSERT_EQ(Pets(a).size(), 1u) << "no keeps the dog";

  // A world pet in the city takes the dog's place.
  a.Do("tap Shop\nwait 3");
  Buy(a, "펫", "Little rabbit", false, kKorean);
  a.Do("tap CloseShop\nwait 1");
  Use(a, "꼬마 토끼", kKorean);
  a.Do("tap CloseInventory\nwait 2");
  a.Shot("world_pet_ko");
  const std::vector<PetSeen> own = Pets(a);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].kind, "world");
  a.Do("stick 0 1 2\nwait 2");
  const std::vector<PetSeen> after = Pets(a);
  ASSERT_EQ(after.size(), 1u);
  const Vec3 now = Where(a);
  EXPECT_LT(glm::distance(after[0].at, now), 6.5f) << "the rabbit keeps up or is put back";

  // Boarding her own vehicle takes the rabbit away, for bob too.
  const auto worldPetsIn = [](const std::vector<std::string>& lines) {
    return std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("world "); });
  };
  const auto worldPets = [&](Game& game) { return worldPetsIn(game.Do("call PetManager List")); };
  b.DoUntil("call PetManager List", [&](const auto& lines) { return worldPetsIn(lines) == 1; }, 10);
  ASSERT_EQ(worldPets(b), 1) << "bob never saw the rabbit";
  a.Do("call VehicleManager TestCreate\nexpect \"탈것 조작법\"\ntap close\ngone \"탈것 조작법\"\nwait 2.5");
  Vec3 vehicle{0};
  for (const std::string& line : a.Do("call VehicleManager Vehicles")) {
    std::istringstream words(line);
    std::string name, owner;
    if (words >> name >> owner >> vehicle.x >> vehicle.y >> vehicle.z && owner == "mine") break;
  }
  a.Do(fmt::format("call Player Place {} {} {}\nwait 0.3", vehicle.x, vehicle.y, vehicle.z - 1.2f));
  ASSERT_EQ(worldPets(a), 1) << "the rabbit left before ann got on";
  a.Do("key Space\nwait 1");
  ASSERT_TRUE(a.Shows("Boost")) << "ann is not riding";
  EXPECT_EQ(worldPets(a), 0) << "the rabbit stays while ann rides";
  b.DoUntil("call PetManager List", [&](const auto& lines) { return worldPetsIn(lines) == 0; }, 10);
  EXPECT_EQ(worldPets(b), 0) << "bob still sees the rabbit";
}

TEST_F(PetsJourney, TheSandboxLawnRunsThePetsWithoutAnError) {
  Game game = Launch("a", {"--scene", "sandbox", "--fast"});
  game.Do(R"(
    call Sandbox Show Pets
    wait 1
    tap Dog
    wait 3
    tap 30
    expect "펫과 함께 산책 하세요."
    tap 90
    tap Greet
    wait 1
    tap Treat
    wait 4
    tap Walk
    expect "A walk"
    tap Yes
    tap Cat
    tap Rabbit
    tap Stray
    tap Beside
    tap Warp
    tap List
    wait 2
    tap Naming
    expect "Name your pet"
    tap Close
    wait 1)");
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
