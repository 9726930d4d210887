/*
 * Drives the land view of a test city by taps, rays and direct calls, while a listener plays the
 * back end. The fixture registers the replies for section 0 and for the player's building h1,
 * loads the city and enters the estate state. A test then selects a block, whose rental reply
 * decides which page opens, and may go on to place, turn, hide or demolish h1. A reply marked held
 * waits for listener.Release(), so a test can change the selection or press again while a request
 * is open. Setting a path's reply again replaces the earlier one, which lets a refusal and a
 * success follow each other in one test.
 */
#include "core/cypher_generator.h"
#include "core/game_events.h"
#include "estate/my_estate_controller.h"
#include "estate/purchase_explorer.h"
#include "estate/real_estate_information.h"
#include "estate/real_estate_my_page.h"
#include "estate/transaction_ui.h"
#include "estate/voxel_object_info_view.h"
#include "map/map_utility.h"
#include "multiplayer/standing_buildings.h"
#include "platform/json/json.h"
#include "player/cameras/camera_state_controller.h"
#include "scenes/estate/estate_screens.h"
#include "ui/hud_test.h"
#include "voxel/palette.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// The test city with the land view. Section 0's four tiles are buildable land: "b0" to "b3", at x 0 and 5, z 0 and 5.
class LandViewTest : public HudTest {
 protected:
  // buildSettings outlives the test, so the initializer list copies it before the body changes the
  // key. The destructor puts the copy back; without that, later tests would run with this key.
  LandViewTest() : keptSettings(buildSettings) {
    buildSettings.secretKey = CypherGenerator::Encrypt256("key");
    Scenes::Register(kCityScene, [this] {
      Object::Create("CameraStateController").Add<CameraStateController>();
      BuildEstate(BuildHud());
    });
    Play();
    // The replies from here to Placements() have to be in place before Load(), which is when the
    // city starts asking for them.
    listener.Answer(SectionPath(0, "blocks"), {.body = BlockFile(kBlocks, 3)});
    std::vector<VornBlockInfo> blocks;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back({._id = fmt::format("b{}", i), .sectionId = "s0", .index = i});
    Serve(SectionPath(0, "block-informations"), blocks);
    Serve("/api/v2/voxel-object-data?ownerId=u1", std::vector{Mine("h1")});
    listener.Answer("/api/v2/voxel-object-datum/h1/thumbnail", {.body = "no picture"});
    listener.Answer("/api/v2/voxel-object-datum/h1/optimized-data", {.body = std::string(AsText(Mesh()))});
    Placements({});
    Load();
    // Hidden::Include lets the lookup find inactive objects too; the estate state is requested
    // only afterwards.
    explorer = Object::FindOfType<PurchaseExplorer>(Hidden::Include);
    page = Object::FindOfType<RealEstateMyPage>(Hidden::Include);
    ui->RequestStateTransition(FunctionalState::eRealEstate);
    Step();
  }

  ~LandViewTest() override { buildSettings = keptSettings; }

  // u1 is the player throughout these tests: a building owned by u1 or a block rented by u1 counts
  // as the player's own.
  static VornVoxelObjectData Mine(std::string id) {
    VornVoxelObjectData record = Building(std::move(id), "u1");
    record.approved = true;
    return record;
  }
  // The grid is completely filled: 4 * 4 * 4 gives 64 cells, all with the same value. The
  // serialized result serves both as the body of h1's optimized data and as the mesh handed to
  // RaiseBuilding.
  static Bytes Mesh() {
    constexpr Vec3i kSize{4, 4, 4};
    VoxelBuilder builder;
    builder.Build(Bytes(kSize.x * kSize.y * kSize.z, 12), kSize.x, kSize.y, kSize.z);
    return builder.ToData(StandardPalette()).Serialize();
  }
  // Turns a block number into a tile, x first: block 1 is tile (1, 0), block 2 is (0, 1) and block
  // 3 is (1, 1).
  static Vec3 Block(int i) { return MapUtility::GetTilePosition({i % 2, i / 2}); }
  // Sets what the back end reports as published for u1. The listener does not work this out from
  // earlier publish requests, so a test that has placed h1 also lists it here before it turns or
  // demolishes the building.
  void Placements(const std::vector<VornVoxelPublishingData>& placements) {
    Serve("/api/v2/user/u1/voxel-object-data/published-status", placements);
  }
  // A block without a reply set here gets the listener's 404, which the land view reads as free
  // land.
  void Rental(int block, RecordingListener::Reply reply) {
    listener.Answer(fmt::format("/api/v2/block-information/b{}/rentalship-status", block), std::move(reply));
  }
  static RecordingListener::Reply RentedBy(std::string renter, bool held = false) {
    return {.body = DumpJson(VornBlockRentalship{.renterId = std::move(renter)}), .held = held};
  }
  // Casts a ray straight down from 10 above the block and advances a single step. It does not wait
  // for the rental reply, so a test can select another block while the first request is still
  // open; call Settle() afterwards when the page matters.
  void Select(int block) {
    explorer->TargettingLandbyUI({Block(block) + kUp * 10.0f, -kUp});
    Step();
  }
  /// Selects an own block and waits for its page.
  void Own(int block) {
    // The reply must be set before Select() sends the request, or the block would count as free
    // land.
    Rental(block, RentedBy("u1"));
    Select(block);
    Settle();
  }
  // TakeRequests() empties the log, so requests that do not match are dropped as well and a second
  // call sees only newer ones. The path may match anywhere in the target: "/visit" also fits
  // "/visitCount", and only the method can tell those two apart.
  std::vector<std::string> Sent(std::string_view method, std::string_view path) {
    std::vector<std::string> bodies;
    for (const auto& request : listener.TakeRequests()) {
      if (request.method == method && request.target.find(path) != std::string::npos) bodies.push_back(request.body);
    }
    return bodies;
  }
  Color MarkerColor() const {
    return explorer->Targetting->GetInChildren<ParticleSystem>(Hidden::Include)->colors.front();
  }
  // A name that finds no object counts as not shown, just like an inactive object.
  bool Shown(std::string_view name) const {
    const Ref found = Object::Find(name);
    return found && found->IsActive();
  }

  BuildSettings keptSettings;
  Ref<PurchaseExplorer> explorer;
  Ref<RealEstateMyPage> page;
};

TEST_F(LandViewTest, TheRigGlidesToAClampedShortcutKeepsToTheZoneAndTurnsBackOnASecondToggle) {
  Object& rig = explorer->object;
  const float height = rig.Position().y;
  explorer->SetTargetPos(150, 0);  // the zone is 50 long in x
  EXPECT_EQ(explorer->targetPos.x, 50);
  Pass(0.6f);
  EXPECT_NEAR(rig.Position().x, 50, 1e-3f);
  EXPECT_NEAR(rig.Position().z, 0, 1e-3f);
  EXPECT_EQ(rig.Position().y, height);

  // Starts just under the limit of 2 and drags by three pixels. The exact 2.5 shows that the limit
  // set the final x, not the length of the drag.
  rig.SetPosition({1.9f, height, 5});
  InputFeed::FingerDown(0, {640, 360});
  Step();
  InputFeed::FingerMove(0, {643, 360});
  Step();
  InputFeed::FingerUp(0);
  Step();
  EXPECT_EQ(rig.Position().x, 2.5f) << "an x below 2 is set to 2.5";

  const Quat quarter = rig.Rotation();
  // The second toggle comes three steps after the first, and the rig must still end at the
  // rotation it had before both.
  explorer->ToggleCameraView();
  Step(3);
  explorer->ToggleCameraView();
  Pass(0.5f);
  EXPECT_TRUE(explorer->IsQuaterView());
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle between them, so this bound allows a difference of about half a degree.
  EXPECT_GT(std::abs(glm::dot(rig.Rotation(), quarter)), 1 - 1e-5f);
}

TEST_F(LandViewTest, ALateRentalAnswerIsDroppedAndTheSelectedBlockGetsItsOwnPage) {
  // Block 0's reply names u1 and is held until block 1 has its page. Were it applied on release,
  // it would open the player's own page and recolour the marker over free land.
  Rental(0, RentedBy("u1", true));
  Select(0);
  Select(1);  // free land: the listener's 404
  ASSERT_TRUE(StepUntil([&] { return Shown("EstatePage"); }));
  EXPECT_TRUE(Shows("Free land"));
  listener.Release();
  Settle();
  EXPECT_FALSE(Shown("RealEstateMyPage")) << "the answer for block 0 came after block 1 was chosen";
  EXPECT_EQ(MarkerColor(), PurchaseExplorer::kFreeColor);
  EXPECT_EQ(explorer->GetTile()->GetVornBlockInfo()._id, "b1");

  // The remaining two outcomes: another renter opens InfoPage, the player's own rental opens
  // RealEstateMyPage, and the marker colour follows.
  Rental(2, RentedBy("u2"));
  Select(2);
  Settle();
  EXPECT_TRUE(Shown("InfoPage"));
  EXPECT_EQ(MarkerColor(), PurchaseExplorer::kOthersColor);
  Own(3);
  EXPECT_TRUE(Shown("RealEstateMyPage"));
  EXPECT_EQ(MarkerColor(), PurchaseExplorer::kOwnColor);
}

TEST_F(LandViewTest, ARentalOpensTheOwnPageOnlyForTheBlockStillSelected) {
  listener.Answer("/api/v2/block-information/b0/rent", {.held = true});
  Select(0);
  Settle();
  Tap("RentLand");
  // Lets the rental request get under way before the selection moves to block 1.
  Step(3);
  Select(1);
  listener.Release();
  Settle();
  Pass(1);
  EXPECT_FALSE(explorer->GetTile()->GetVornBlockInfo()._id.empty());
  EXPECT_FALSE(Shown("RealEstateMyPage")) << "block 1 is not the player's";
  // The rental of block 0 did succeed, so its message appears even though the page stays closed.
  EXPECT_TRUE(Shows("Land rental is complete."));

  // Now the selection stays on block 1 until the reply arrives, so the same button does open the
  // page.
  listener.Answer("/api/v2/block-information/b1/rent", {});
  Tap("RentLand");
  Settle();
  Pass(1);
  EXPECT_TRUE(Shown("RealEstateMyPage"));
  EXPECT_EQ(MarkerColor(), Color(0, 0, 1, 0.7f));
}

TEST_F(LandViewTest, APlacementStandsOnlyOnTheBackEndsYesAndOnceHoweverOftenItIsPressed) {
  Own(0);
  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {.status = 500});
  page->PlaceBuilding(Mine("h1"));
  Settle();
  ASSERT_TRUE(StandingBuildings("h1").empty()) << "refused, so back in its pool and out of the lists";
  EXPECT_TRUE(loader->AllVoxelfromCurrentZone().empty());
  // The refusal has to end the busy state too, or the next placement would be turned away like the
  // repeated press further down.
  EXPECT_FALSE(page->IsBusy());

  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {.held = true});
  // Clears the log so that the count below covers only the two presses that follow. The second
  // falls while the first reply is held, and must add neither a POST nor a building.
  listener.TakeRequests();
  page->PlaceBuilding(Mine("h1"));
  Step(10);
  ASSERT_TRUE(page->IsBusy());
  EXPECT_FALSE(page->ReMoveButton->interactable);
  page->PlaceBuilding(Mine("h1"));
  listener.Release();
  Settle();
  const auto standing = StandingBuildings("h1");
  ASSERT_EQ(standing.size(), 1u);
  EXPECT_EQ(standing[0]->object.Position(), Block(0));
  EXPECT_EQ(standing[0]->object.LocalScale(), Vec3(1));
  const auto published = Sent("POST", "/h1/publish");
  ASSERT_EQ(published.size(), 1u);
  const auto record = ParseJson<VornVoxelPublishingData>(published[0]);
  // The published position is relative to the centre of the section, not a world position, so the
  // centre is subtracted from the block's position.
  EXPECT_EQ(record.position, XYZ(Block(0) - MapUtility::GetSectionCenterPositionBySectionIndex({}, Zone())));
  ASSERT_EQ(loader->AllVoxelfromCurrentZone().size(), 1u) << "the estate list sees it this visit";
  Step();
  EXPECT_EQ(page->VoxelParticle->mesh, standing[0]->GetFilterMesh());
  EXPECT_FALSE(page->VoxelParticle->particles.empty()) << "small copies of the building fly out";
  const float roof = standing[0]->meshrenderer->WorldBounds().max.y;
  for (const Particle& copy : page->VoxelParticle->particles) {
    EXPECT_GE(copy.position.y, roof - 1e-3f) << "from its roof, not hidden inside it";
  }
  EXPECT_EQ(page->VoxelParticle->meshMaterial.get(), &standing[0]->meshrenderer->MaterialOf(0))
      << "in the building's own colours";
  EXPECT_TRUE(page->ReMoveButton->interactable);
}

TEST_F(LandViewTest, ARefusedTurnTurnsBackAndAHiddenBuildingIsRecordedAtItsSize) {
  Own(0);
  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {});
  page->PlaceBuilding(Mine("h1"));
  Settle();
  const Ref building = StandingBuildings("h1").at(0);
  const Quat before = building->object.Rotation();
  // The earlier placement did not change this reply, so h1 is listed by hand before the turn.
  Placements({{.sectionId = "s0", .voxelObjectDatumId = "h1"}});
  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {.status = 500});
  page->turningPublishingVoxel(90);
  Settle();
  // Compares rotations regardless of quaternion sign: the refused quarter turn must have been
  // undone.
  EXPECT_GT(std::abs(glm::dot(building->object.Rotation(), before)), 1 - 1e-5f);

  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {});
  // Hiding sets the scale to zero but keeps the building, so it can still be turned while
  // invisible.
  page->HidePublishing(true);
  Settle();
  EXPECT_EQ(building->object.LocalScale(), Vec3(0));
  // Drops the requests sent so far, including those from hiding, so that at(0) below is the record
  // of the turn.
  listener.TakeRequests();
  page->turningPublishingVoxel(90);
  Settle();
  const auto turned = ParseJson<VornVoxelPublishingData>(Sent("POST", "/h1/publish").at(0));
  EXPECT_EQ(turned.scale, XYZ(1, 1, 1)) << "not the hidden scale, or it would load invisible for everyone";
  // Only the accepted turn counts. Had the refused one stuck, the yaw would be a quarter turn away
  // from 270.
  EXPECT_NEAR(building->object.EulerAngles().y, 270, 1e-3f);
  page->HidePublishing(false);
  Settle();
  EXPECT_EQ(building->object.LocalScale(), Vec3(1));
}

TEST_F(LandViewTest, ADemolitionTheBackEndRefusesLeavesTheBuildingStanding) {
  Own(0);
  // With nothing listed as published, demolition ends in a message instead of a request to remove
  // h1.
  Placements({});
  page->DistructVoxelObject();
  Settle();
  EXPECT_TRUE(Shows("There is no certified building"));

  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {});
  page->PlaceBuilding(Mine("h1"));
  Settle();
  Placements({{.sectionId = "s0", .voxelObjectDatumId = "h1"}});
  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {.status = 500});
  page->DistructVoxelObject();
  Settle();
  ASSERT_EQ(StandingBuildings("h1").size(), 1u);

  listener.Answer("/api/v2/voxel-object-datum/h1/publish", {});
  page->DistructVoxelObject();
  Settle();
  EXPECT_TRUE(StandingBuildings("h1").empty());
  EXPECT_TRUE(loader->AllVoxelfromCurrentZone().empty());
  // A section may keep its entry in the map after its last building goes, so the lists are checked
  // and not the map itself.
  for (const auto& [section, buildings] : loader->sectionVoxelObjectList) EXPECT_TRUE(buildings.empty());
}

TEST_F(LandViewTest, TheCardShowsOnlyTheBuildingItWasLastOpenedFor) {
  const auto first = RaiseBuilding(Building("x1"), Mesh(), Block(2));
  const auto second = RaiseBuilding(Building("x2"), Mesh(), Block(3));
  const Ownership founder{.startedAt = "2023-05-17T12:00:00.000Z", .username = "somebody"};
  // The two buildings differ in both replies, 7 against 3 visits and three history entries against
  // one, so a late answer for x1 that reached the card would show in the checks below.
  listener.Answer("/api/v2/voxel-object-datum/x1/visitCount", {.body = R"({"count":7})", .held = true});
  listener.Answer("/api/v2/voxel-object-datum/x2/visitCount", {.body = R"({"count":3})"});
  Serve("/api/v2/user/somebody/username", OtherUserId{"somebody"});
  listener.Answer("/api/v2/voxel-object-datum/x1/ownership-history",
                  {.body = DumpJson(OwnershipHistory{{founder, founder, founder}}), .held = true});
  Serve("/api/v2/voxel-object-datum/x2/ownership-history", OwnershipHistory{{founder}});
  const Ref card = Object::FindOfType<VoxelObjectInfoView>(Hidden::Include);
  card->Open(*first);
  card->Open(*second);
  // Waits for x2's count before x1's replies are released, which makes x1's answers the last to
  // arrive.
  ASSERT_TRUE(StepUntil([&] { return card->likeCountLabel->text == "3"; }));
  listener.Release();
  Settle();
  EXPECT_EQ(card->titleLabel->text, "House x2");
  EXPECT_EQ(card->likeCountLabel->text, "3");
  EXPECT_EQ(card->VoxelPrice->text, "300");
  EXPECT_EQ(card->historyList.size(), 1u);
  EXPECT_THAT(card->historyList[0]->historyTexts[1]->text, HasSubstr("17/05/2023"));

  // Opening the cards sent requests of its own; they are dropped before the tap is counted.
  listener.TakeRequests();
  Tap("Like");
  Settle();
  EXPECT_EQ(Sent("POST", "/visit").size(), 1u) << "the card's building, not the camera's";

  // A refused like or unlike says "already"; an accepted unlike refreshes the count.
  listener.Answer("/api/v2/voxel-object-datum/x2/visit", {.status = 409});
  std::vector<bool> answers;
  card->LikeVoxelObject(*second, {*this, [&](bool done) { answers.push_back(done); }});
  Settle();
  EXPECT_TRUE(Shows("You already liked this building."));
  // The count is changed only after the refused like has settled, so a label of "2" must come from
  // a request made after the unlike.
  listener.Answer("/api/v2/voxel-object-datum/x2/visitCount", {.body = R"({"count":2})"});
  listener.Answer("/api/v2/voxel-object-datum/x2/unVisit", {});
  card->UnLikeVoxelObject(*second, {*this, [&](bool done) { answers.push_back(done); }});
  Settle();
  EXPECT_EQ(answers, (std::vector{false, true}));
  EXPECT_EQ(card->likeCountLabel->text, "2");
}

TEST_F(LandViewTest, TheInWorldButtonsOpenTheirPanelAndACopyStandsOnTheSelectedBlockAtItsSize) {
  Object& panels = Object::Create("Transactions");
  auto& controller = panels.Add<TransactionUIController>();
  Object& buy = panels.AddChild("Buy");
  // Both panels start inactive, so an active one later on can only have been opened by the signal.
  buy.SetActive(false);
  auto& card = buy.Add<RealEstateInformation>();
  card.realEstateName = buy.AddChild("Name").Add<Label>();
  controller.buyUI = buy;
  Object& sell = panels.AddChild("Sell");
  sell.SetActive(false);
  controller.sellUI = sell;
  auto& buyButton = panels.AddChild("BuyButton").Add<UIIn3DButtonClickSender>();
  buyButton.root = controller;
  Step();
  controller.OnSignal(buyButton);
  EXPECT_TRUE(buy.ActiveSelf());
  EXPECT_TRUE(card.realEstateName->text.empty()) << "no block clicked yet";
  Select(1);
  // The coordinates match the selected block: block 1 is tile (1, 0), and GetCurrentIndex() must
  // return the same pair.
  controller.SetCurCoordinates(*explorer->GetTile(), 1, 0);
  controller.OnSignal(buyButton);
  EXPECT_FALSE(card.realEstateName->text.empty());
  EXPECT_EQ(controller.GetCurrentIndex(), Vec2(1, 0));
  EXPECT_FALSE(sell.ActiveSelf());
  controller.OffAllUIPanel();
  EXPECT_FALSE(buy.ActiveSelf());

  const Ref building = RaiseBuilding(Building("x1"), Mesh(), Block(2));
  // A scale of 2 differs from the usual 1, so the check on the copy shows that the scale was
  // carried over.
  building->object.SetLocalScale(Vec3(2));
  auto& locator = Object::Create("Locator").Add<LocatingStructure>();
  locator.SetStructure(*building);
  Step();
  // The test hands the locator only a structure; the explorer is one it has looked up itself.
  ASSERT_EQ(locator.pExplorer, explorer) << "found by its scene names";
  const Ref copy = locator.BuildStructure();
  ASSERT_TRUE(copy);
  // Block 1 is still selected from the first half of the test, while the original stands on block
  // 2. The copy must follow the selection.
  EXPECT_EQ(copy->object.Position(), Block(1));
  EXPECT_EQ(copy->object.LocalScale(), Vec3(2)) << "not a 25th of it";
  EXPECT_EQ(copy->GetFilterMesh(), building->GetFilterMesh());
}

TEST_F(LandViewTest, AMailboxAnswersATapOnceAndNoneWhileTheShopIsOpen) {
  const Ref box = Instantiate(BuildingMarker::kTemplate)->Get<MailBox>();
  const Ref camera = Camera::Main();
  // Puts the box 8 units straight ahead of the camera so that a screen tap can reach it.
  box->object.SetPosition(camera->object.Position() + camera->object.Forward() * 8.0f);
  int opened = 0;
  box->clickEvent = {*this, [&] { ++opened; }};
  Step();
  // Aims 0.45 above the box's origin. The pixel is worked out once and used for all three taps, so
  // the camera and the box must stay where they are.
  const Vec2 pixel(camera->WorldToScreenPoint(box->object.Position() + kUp * 0.45f));
  TapAt(pixel);
  EXPECT_EQ(opened, 1) << "one tap, one opening";
  GameEvents::OnShopEnter(true);
  TapAt(pixel);
  EXPECT_EQ(opened, 1);
  GameEvents::OnShopEnter(false);
  TapAt(pixel);
  // The count is 2 and not 3: a tap made while the shop is open is dropped, not saved until it
  // closes.
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace vorn
