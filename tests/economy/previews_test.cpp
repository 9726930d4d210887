/*
 * Checks the preview model's turning, the order and refreshing of the inventory window, and the
 * looping effects shown on other players. These tests hand the inventory its catalogue and
 * properties directly, in that order, because a property is matched to a product by id. Nothing
 * here waits for a reply.
 */
#include <gmock/gmock.h>

#include "economy/inventory_window.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/scene/templates.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class Turning : public SceneTest {
 protected:
  // Declared before the rotator, whose setup takes it; members are built in the order they are
  // declared.
  Object& model = Object::Create("Model");
  PreviewRotator& rotator = Make<PreviewRotator>([this](PreviewRotator& made) { made.preview = model; });
};

TEST_F(Turning, AQuarterTurnAPressComesBackRoundAndADragTurnsADegreeAPixel) {
  model.SetLocalEuler({0, 180, 0});
  std::vector<float> yaws;
  // A press takes 90 off the yaw: 180, 90, 0, then 270 in place of -90, and back to 180.
  for (int press = 0; press < 4; ++press) {
    rotator.Rotate90Dgr();
    yaws.push_back(PreviewRotator::YawOf(model.LocalRotation()));
  }
  EXPECT_THAT(yaws, ElementsAre(90, 0, 270, 180));
  // From a yaw between quarters, a press still lands on a multiple of 90. 170 less 90 is 80 and
  // ends at 0; 45 less 90 is -45 and also ends at 0, not at 270.
  for (const auto& [from, to] : {std::pair(170.0f, 0.0f), {45, 0}}) {
    model.SetLocalEuler({0, from, 0});
    rotator.Rotate90Dgr();
    EXPECT_NEAR(PreviewRotator::YawOf(model.LocalRotation()), to, 1e-3) << from;
  }
  model.SetLocalEuler({0, 180, 0});
  // Dragging 30 pixels moves the target from 180 to 150 at once, while the model needs time to
  // follow. Leaving the panel puts the model back at 180 without a further step.
  rotator.Drag(30);
  EXPECT_NEAR(PreviewRotator::YawOf(rotator.targetQuat), 150, 1e-3);
  Pass(1);
  EXPECT_NEAR(PreviewRotator::YawOf(model.LocalRotation()), 150, 0.01) << "the model has caught up";
  rotator.ExitAvatarPanel();
  EXPECT_NEAR(PreviewRotator::YawOf(model.LocalRotation()), 180, 1e-3);
}

class Window : public SceneTest {
 protected:
  static std::string Line(int32_t code, const char* type) {
    return fmt::format(
        R"({{"productId":"p{0}","productCode":{0},"type":"{1}","name":"n{0}","value":{{"Key":{0},"Value":"x"}}}})",
        code, type);
  }
  VornInventory& inventory = Make<VornInventory>();
  InventoryViewController& window = Make<InventoryViewController>();
};

TEST_F(Window, PetsShowTheAIPetsFirstThenTheFoodThenTheRest) {
  std::vector<VornProductClient> catalogue;
  for (const auto& [code, type] : {std::pair(1, "pet"), {13002, "pet"}, {2, "pet"}, {3, "petItem"}, {4, "petItem"}}) {
    catalogue.push_back(ParseJson<VornProductClient>(Line(code, type)));
  }
  inventory.TakeCatalogue(catalogue);
  VornProductPropertys owned;
  // Owned in an order that differs from the expected one, so the result must come from sorting.
  for (const int code : {2, 13002, 1, 4, 3})
    owned.data.push_back({._id = fmt::format("pp{}", code), .productId = fmt::format("p{}", code), .count = 1});
  inventory.TakeProperties(owned);
  std::vector<int32_t> codes;
  for (const ItemPtr& item : window.PagenationPetItem()) codes.push_back(item->ItemInfomation().productCode);
  // In the lists the catalogue's later lines come first: pets 2, 13002, 1 and food 4, 3.
  EXPECT_THAT(codes, ElementsAre(13002, 4, 3, 2, 1));
}

TEST_F(Window, TheOpenWindowShowsEachChangeOfTheInventory) {
  // The window registers with the inventory when it starts, so a step has to pass before changes
  // can reach it.
  Step();
  EXPECT_EQ(inventory.inventoryViewController.Get(), &window) << "the window names itself when it starts";
  inventory.TakeCatalogue({ParseJson<VornProductClient>(Line(3, "petItem"))});
  inventory.TakeProperties({});
  // The pet category also holds pet items, which is why the food granted next appears in it.
  window.UpdateCategory(ItemType::pet);
  EXPECT_THAT(window.ItemList[0], testing::IsEmpty());
  inventory.AddProperty({._id = "a", .productId = "p3", .count = 1});
  EXPECT_THAT(window.ItemList[0], testing::SizeIs(1));
  window.object.SetActive(false);
  inventory.AddProperty({._id = "b", .productId = "p3", .count = 1});
  EXPECT_THAT(window.ItemList[0], testing::SizeIs(1)) << "a closed window is left alone";
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

class Effects : public SceneTest {
 protected:
  Effects() {
    Templates::Register("Test/Loop", [](Object&) {});
    // Members are built before the constructor's body runs, so bob is there to be tagged.
    bob.tag = "OtherPlayer";
  }
  Object& bob = Object::Create("bob");
  VornInventory& inventory = Make<VornInventory>([](VornInventory& made) { made.ItemEffectLoop = {"Test/Loop"}; });
};

TEST_F(Effects, APeersLoopingEffectReplacesTheLastAndAnIndexWithoutAnEffectIsIgnored) {
  // The list has one effect, so 0 is its only valid index.
  for (const int index : {-1, 1, 99}) inventory.PlayParticleEfxOnPlayer(index, "bob", {});
  EXPECT_EQ(bob.ChildCount(), 0);
  inventory.PlayParticleEfxOnPlayer(0, "bob", {0, 1.5f, 0});
  inventory.PlayParticleEfxOnPlayer(0, "bob", {0, 1.5f, 0});
  Step();
  // Two plays leave one child, since the second replaces the first. It sits at the offset that was
  // passed in, relative to bob.
  ASSERT_EQ(bob.ChildCount(), 1);
  EXPECT_EQ(bob.Child(0).LocalPosition(), Vec3(0, 1.5f, 0));
  // A name that matches no object must do nothing. Stopping bob's effect then removes both the
  // child and the inventory's own entry for it.
  inventory.PlayParticleEfxOnPlayer(0, "nobody", {});
  inventory.StopParticleEfxOnPlayer("bob");
  Step();
  EXPECT_EQ(bob.ChildCount(), 0);
  EXPECT_TRUE(inventory.playerParticle.empty());
}

}  // namespace
}  // namespace vorn
