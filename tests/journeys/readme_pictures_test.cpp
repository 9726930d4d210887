#include <gmock/gmock.h>

#include "game.h"
#include "platform/image/image.h"
#include "platform/storage/files.h"

namespace vorn {
namespace {

/// A newcomer's day in pictures: she builds a house in the editor, shops, looks over the land, adopts a dog, puts
/// the house in her own world and browses everyone's. With $LUMBROVANTER_SHOTS set, the pictures are kept there under
/// the names that the README shows.
class ReadmePicturesJourney : public Journey {};

/// A warm picture for the picture panel: an orange sun over a blue sky.
Image Poster() {
  Image picture(240, 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 240; ++x) {
      const bool sun = (x - 120) * (x - 120) + (y - 70) * (y - 70) < 40 * 40;
      picture.At(x, y) = sun ? Color32{255, 176, 32, 255} : Color32{124, 196, 255, 255};
    }
  }
  return picture;
}

TEST_F(ReadmePicturesJourney, ADayFromTheEditorToTheWorldBrowser) {
  const Path poster = dataFolder / "sun.png";
  ASSERT_TRUE(WriteFile(poster, Poster().EncodePng()));
  {
    // The editor: a floor, a ready-made roof and a picture panel, saved under a name.
    Game mina = Launch("mina", {"--fast"});
    mina.Do(fmt::format(R"(
      signin mina@example.com password123{}
      wait 1
      tap "Colour 12"
      tap Erase
      tap Draw
      {}
      wait 0.5
      tap Parts
      expect "A press adds the part as a new layer."
      tap 4
      expect VoxelEditor
      tap Parts
      tap Pictures
      expect "Picture panels"
      call Device NextPicture "{}"
      tap File
      expect sun.png 10
      wheel 2
      wait 0.5)",
                        kToTheEditorSteps, kFloorBoxStep, poster.string()));
    mina.Shot("editor");
    mina.Do("tap \"Save as\"\ntype Sunny house\nkey Enter\nexpect Saved 30\ntap OK");
  }
  {
    // The city: the shop, then the land seen from above.
    Game mina = Launch("mina", {"--fast"});
    mina.Do(EnterSteps("mina") + std::string(kSettleSteps));
    mina.Do("tap Shop\nexpect Costumes 20\nwait 1");
    mina.Shot("shop");
    mina.Do(
        "tap \"Buy Queen\"\nexpect \"Would you like to buy Queen\"\ntap Yes\nexpect Owned 10\ntap CloseShop\nwait 1");
    mina.Do("tap PurchaseStateButton\nwait 1\ndrag 0.5 0.5 0.45 0.55 0.4\nwait 1");
    mina.Shot("estate");
    mina.Do("tap LeaveLandView\nwait 1");
  }
  {
    // Back another time, the shop knows the costume as hers from the start.
    Game mina = Launch("mina", {"--fast"});
    mina.Do(EnterSteps("mina") + "\nexpect \"Let's go\" 60\ntap \"Let's go\"\nwait 1");
    mina.Do("tap Shop\nexpect Costumes 20\nwait 1\nexpect Owned 5\ntap CloseShop\nwait 1");

    // A dog of her own, named and following her.
    mina.Do(R"(
      tap Shop
      expect Costumes 20
      wait 1
      tap Pets
      wait 1
      tap chevron_right
      wait 1
      tap "Buy AI puppy"
      expect "Would you like to buy AI puppy"
      tap Yes
      expect "You have purchased an item." 10
      wait 2.5
      tap CloseShop
      wait 1
      tap Inventory
      wait 1
      tap Pets
      wait 1
      tap "AI 강아지"
      tap UseItem
      expect "Name your pet" 10
      tap "Type a name"
      type Choco
      tap Next
      wait 1
      tap Yes
      expect "Add on your pet's name." 10
      tap CloseInventory
      wait 2
      stick 1 0 1.5
      wait 2
      drag 0.7 0.5 0.5 0.5 0.5
      wait 1)");
    mina.Shot("pet");
  }
  {
    // Her own world, with the house on its first plot.
    Game mina = Launch("mina", {"--fast"});
    mina.Do("signin mina@example.com password123\nworld " + WorldOf("mina") + R"(
      expect "Let's go" 60
      tap "Let's go"
      wait 1
      call MyWorldController Tile 0
      tap "Sunny house"
      wait 1
      tap Place
      wait 2)");
    EXPECT_THAT(mina.Do("call MyWorldController Placed"), testing::ElementsAre(testing::StartsWith("0|Sunny house|")));
    mina.Shot("my-world");
    mina.Do("tap Home\nexpect \"Where to today?\" 30\ntap Worlds\nwait 2");
    mina.Shot("worlds");
    EXPECT_TRUE(mina.TakeErrors().empty());
  }
}

}  // namespace
}  // namespace vorn
