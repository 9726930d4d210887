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
  static void Arrive(Game& game, const std::string& name) {
    game.Do(fmt::format("{}\n{}\nwait 1", EnterSteps(name), kSettleSteps));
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
  static void Buy(Game& game, const std::string& tab, const std::string& product, bool secondPage = false) {
    game.Do(
        fmt::format("tap \"{}\"\nwait 1\n{}tap \"Buy {}\"\nexpect \"Would you like to buy {}\"\ntap Yes\n"
                    "expect \"You have purchased an item.\" 10\nwait 2.5",
                    tab, secondPage ? "tap chevron_right\nwait 1\n" : "", product, product));
  }
  /// Uses an item from the inventory's pet page by its Korean name.
  static void Use(Game& game, const std::string& item) {
    game.Do(fmt::format("tap Inventory\nexpect Inventory\ntap Pets\nwait 1\ntap \"{}\"\ntap UseItem\nwait 0.5", item));
  }
  static void Tap(Game& game, Vec2 screen) {
    game.Do(fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f} 0.05\nwait 0.5", screen.x, screen.y, screen.x, screen.y));
  }
  /// Adopts and names the dog, which then comes out.
  static void Adopt(Game& game, const std::string& name) {
    game.Do("tap Shop\nexpect Costumes 20\nwait 1");
    Buy(game, "Pets", "AI puppy", true);
    game.Do("tap CloseShop\nwait 1");
    Use(game, "AI 강아지");
    game.Do(fmt::format("expect \"Name your pet\" 10\ntap \"Type a name\"\ntype {}", name));
    game.Shot("pet_naming");
    game.Do(
        "tap Next\nexpect \"Shall we use\"\ntap Yes\nexpect \"Add on your pet's name.\" 10\ntap CloseInventory\nwait "
        "2");
  }
};

TEST_F(PetsJourney, TheDogIsNamedObeysEatsWalksAndIsSentBack) {
  Game a = Launch("a", {"--fast"});
  Arrive(a, "ann");
  Adopt(a, "Choco");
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

  const PetSeen dog = Pets(a).at(0);
  ASSERT_GE(dog.screen.x, 0) << dog.rest;
  EXPECT_THAT(dog.rest, testing::HasSubstr("state=2 move=1")) << "after its meal the dog wanders again";
  Tap(a, dog.screen);
  a.Do("expect \"Do you want to send the pet back?\" 5\ntap Yes\nwait 1");
  EXPECT_TRUE(Pets(a).empty());
}

}  // namespace
}  // namespace vorn
