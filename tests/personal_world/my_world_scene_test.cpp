/*
 * Plays the personal world as its owner and as a visitor would, with the scene loaded and its
 * requests answered by a local server. A test first signs in and uploads buildings, then calls
 * Open, which loads the scene and fills the manager, controller and themes that the other helpers
 * use. Clicks are made by calling the handlers behind them; since requests are answered only while
 * frames are stepped, Settle or StepUntil has to come between an action and a check of its result.
 * Record reads the world back from the server, to tell what was stored from what is merely shown.
 */
#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "core/scene_names.h"
#include "core/setting_keys.h"
#include "core/sound_manager.h"
#include "economy/avatar_customizing.h"
#include "economy/inventory_window.h"
#include "economy/vorn_inventory.h"
#include "living/pets/pet_manager.h"
#include "living/pets/vorn_pet.h"
#include "living/vehicles/vehicle_manager.h"
#include "living/vehicles/vorn_vehicle.h"
#include "map/lighting/sky_followers.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_nav_mesh_baker.h"
#include "personal_world/my_world_panels.h"
#include "personal_world/my_world_screen.h"
#include "personal_world/my_world_sun.h"
#include "personal_world/my_world_theme.h"
#include "personal_world/my_world_theme_ui.h"
#include "platform/device/screen.h"
#include "platform/image/image.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "platform/widgets/text_field.h"
#include "player/control/main_vorn_player.h"
#include "player/gestures/empathy_controller.h"
#include "player/main_player_legacy.h"
#include "scenes/catalogue.h"
#include "support/local_server.h"
#include "support/scene_test.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr const char* kPassword = "password123";

/// The real scene against the real server, for a signed-in player.
class MyWorldSceneTest : public SceneTest {
 protected:
  // Some tests compare messages as English text, so the language is fixed before a scene is made.
  MyWorldSceneTest() {
    Language::Set(Language::kEnglish);
    local.FillBuildSettings();
    RegisterCatalogue();
  }

  ServerManager& Client() { return *ServerManager::Inst(); }

  // Sends a yes-or-no request and steps frames until its callback has run. A request that gets no
  // answer fails the test and counts as a no.
  bool Ask(const std::function<void(ServerManager::Done)>& send) {
    std::optional<bool> answer;
    send({Forever(), [&](bool yes) { answer = yes; }});
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  }

  void SignIn(const std::string& name) {
    // Open loads a scene, which would take the manager and its sign-in with it if it were not
    // kept. A second SignIn in the same test reuses the manager and just changes the player.
    if (!ServerManager::InstIfAny()) Make<ServerManager>().object.KeepAcrossScenes();
    const std::string email = name + "@example.com";
    // A second sign-in finds the account there already.
    Ask([&](auto done) { Client().SignUpAccount({email, 1, kPassword, kPassword, name, "+82 1012345678"}, done); });
    ASSERT_TRUE(Ask([&](auto done) { Client().LoginQuelMarin(email, kPassword, done); }));
    // Clears what a refused sign-up may have logged, so that it does not mix with the warnings of
    // the test proper.
    TakeWarnings();
  }

  // Returns the new building's id, which is what a slot stores as its voxelObjectDatumId. An empty
  // id means that no answer has come yet.
  std::string Upload(const std::string& name) {
    std::string id;
    Client().UploadVoxelObjectData(name, {1}, {2}, Image(128, 128, {200, 100, 50}).EncodePng(),
                                   {Forever(), [&](const std::string& made) { id = made; }});
    EXPECT_TRUE(StepUntil([&] { return !id.empty(); }));
    return id;
  }

  // Fetches the world as the server has it now; without an id that is the signed-in player's own.
  // A failed fetch leaves the record empty, so the wait runs to its limit and the test fails.
  MyWorldData Record(const std::string& worldId = {}) {
    std::optional<MyWorldData> record;
    Client().FetchMyWorldData(worldId, {Forever(), [&](const std::optional<MyWorldDataResponse>& reply) {
                                          if (reply) record = reply->result;
                                        }});
    EXPECT_TRUE(StepUntil([&] { return record.has_value(); }));
    return record.value_or(MyWorldData{});
  }

  /// Until the avatar stands and the loading has closed.
  void Open(const std::string& worldId = {}) {
    // The scene learns which world to show from this setting, so it has to be written before the
    // load. Empty text stands for the player's own world.
    LocalSettings::SetText(setting::kMyWorldId, worldId);
    Scenes::LoadNow(kMyWorldScene);
    manager = MyWorldManager::Inst();
    bool loaded = false;
    // Connected before the first frame is stepped, so the signal cannot have fired already.
    manager->onGameLoaded.Connect(*this, [&loaded] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }, 60));
    controller = MyWorldController::Inst();
    themes = manager->myWorldThemeController;
    Settle();
  }

  // Waits until no request is under way. It says nothing of work that has yet to send its first
  // request, so a caller who expects such work steps some frames first.
  void Settle() {
    ASSERT_TRUE(StepUntil([&] { return Client().PendingRequests() == 0; })) << "a request hangs";
  }

  // Looks the tile up in the theme on show at each call, so after a theme change the same number
  // gives the new theme's tile. A slot beyond the list throws.
  MyWorldTile& Tile(int slot) { return *themes->GetTheme()->tileList().at(slot); }
  MyWorldCreationUI& Creation() { return *Object::FindOfType<MyWorldCreationUI>(Hidden::Include); }
  MyWorldSelectUI& Select() { return *Object::FindOfType<MyWorldSelectUI>(Hidden::Include); }

  /// Opens the window on the slot and chooses the building of that name.
  void Choose(int slot, const std::string& name) {
    // The window needs frames to open before its list can be used. The building chosen at the end
    // is still on its way when this returns: call Settle before looking for it on the tile.
    controller->OnTileClick(Tile(slot));
    Step(2);
    const auto& list = *controller->GetMyVoxelList();
    const auto chosen = std::ranges::find(list, name, &VornVoxelObjectData::name);
    ASSERT_NE(chosen, list.end());
    Select().SelectVoxelObject(*chosen);
  }

  /// Presses the confirm window's button.
  void Confirm() {
    // The frames passed here let the confirmed action get going and send its requests; Settle
    // alone could find nothing pending and return too early.
    controller->POPUP_SELLCT_BUTTON->onClick();
    Pass(1);
    Settle();
  }

  LocalServer local;
  // These three belong to the loaded scene, and Open sets them anew after each load.
  Ref<MyWorldManager> manager;
  Ref<MyWorldController> controller;
  Ref<MyWorldThemeController> themes;
};

TEST_F(MyWorldSceneTest, TheOwnerPlacesTurnsReplacesAndRemovesBuildingsThatComeBackAfterAReload) {
  SignIn("ann");
  Upload("House");
  Upload("Tower");
  Open();
  EXPECT_TRUE(manager->isMine);
  EXPECT_EQ(themes->GetTheme()->tileList().size(), size_t(kMyWorldSlotsPerType));

  Choose(0, "House");
  Settle();
  ASSERT_TRUE(Tile(0).voxelObject()) << "the preview stands on its plot";
  // One press turns the preview by 90 degrees, which the stored rotation and the reloaded building
  // have to show further down.
  Creation().Bt_RotateN();
  Creation().Bt_Build();
  Settle();
  EXPECT_FALSE(controller->mordalWindow->ActiveSelf());
  ASSERT_EQ(controller->GetCurrentVoxelList().size(), 1u);

  Choose(1, "Tower");
  Settle();
  Creation().Bt_Build();
  Settle();
  // Tower goes; House moves over to its plot.
  controller->OnTileClick(Tile(1));
  Step();
  Creation().Bt_Destroy();
  Settle();
  EXPECT_FALSE(Tile(1).voxelObject());
  EXPECT_EQ(controller->GetCurrentVoxelList().size(), 1u);

  const MyWorldData stored = Record();
  const std::vector<MyWorldVoxel*> slots = const_cast<MyWorldData&>(stored).GetVoxelList(MyWorldType::Outdoor);
  ASSERT_GE(slots.size(), 2u);
  EXPECT_TRUE(slots[0]->voxelObjectDatumId.has_value());
  // A quarter turn about the vertical axis has y = sin(45°) = 0.7071.
  EXPECT_NEAR(slots[0]->rotation.value().y, 0.7071068f, 1e-4);
  EXPECT_FALSE(slots[1]->voxelObjectDatumId.has_value());

  // Loading the scene again leaves only the server's record to rebuild the building from.
  Open();
  Pass(1);
  Settle();
  ASSERT_TRUE(Tile(0).voxelObject()) << "the building is back on its plot";
  // The dot product of two unit quaternions is 1 when they are the same turn.
  EXPECT_NEAR(glm::dot(Tile(0).voxelObject()->object.Rotation(), AngleAxis(90, kUp)), 1, 1e-4);
  EXPECT_FALSE(Tile(1).voxelObject());
}

// The sprite is held from the start and its texture's size is read at three moments: after the
// scene is made, while the loading shows and after it has closed. It should go from a small blank
// to 960 by 540 and back.
TEST_F(MyWorldSceneTest, TheLoadingPicturesAreTakenOnceTheLoadingShowsAndGivenBackWhenItCloses) {
  Screen::Open(true);
  SignIn("eve");
  LocalSettings::SetText(setting::kMyWorldId, "");
  Scenes::LoadNow(kMyWorldScene);
  manager = MyWorldManager::Inst();
  const SpritePtr card = manager->loadingSprite.at(0);
  const Vec2i blank = card->texture->Size();
  EXPECT_LT(blank.x, 960) << "making the scene takes no picture";
  ASSERT_TRUE(StepUntil([&] { return manager->loadingUI->ActiveSelf(); }));
  // Has the pictures finish first, since their size is read right after.
  Graphics::FinishPictures();
  EXPECT_EQ(card->texture->Size(), Vec2i(960, 540));
  bool loaded = false;
  manager->onGameLoaded.Connect(*this, [&loaded] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }, 60));
  EXPECT_EQ(card->texture->Size(), blank);
  Screen::Close();
}

TEST_F(MyWorldSceneTest, ARemovalWhileThePreviewIsOnItsWayDropsThePreview) {
  SignIn("ann");
  Upload("House");
  Upload("Tower");
  Open();
  // No Settle after this: House has to be still on its way when Bt_Destroy runs.
  Choose(2, "House");
  Creation().Bt_Destroy();
  EXPECT_FALSE(controller->GetCurrentVoxelObject());
  const auto& list = *controller->GetMyVoxelList();
  Select().SelectVoxelObject(*std::ranges::find(list, "Tower", &VornVoxelObjectData::name));
  Settle();
  ASSERT_TRUE(Tile(2).voxelObject());
  EXPECT_EQ(Tile(2).voxelObject()->voxelObjectData->name, "Tower");
  // Counts the buildings of the whole scene, because a late House could also stand somewhere other
  // than on the tile.
  EXPECT_EQ(Object::FindAllOfType<VornVoxelObject>().size(), 1u) << "House's preview is gone";
}

TEST_F(MyWorldSceneTest, AThemeChangeClosesTheWindowKeepsTheHighlightAndMovesTheBuildings) {
  SignIn("ann");
  Upload("House");
  Open();
  Choose(4, "House");
  Settle();
  Creation().Bt_Build();
  Settle();
  // Puts the highlight under a tile of the theme that is about to be replaced. Unless it is moved
  // out in time, it goes when that tile does.
  controller->OnTileClick(Tile(4));
  Step();
  ASSERT_TRUE(controller->EFX->IsUnder(Tile(4).object));

  // ChangeTheme only asks, with the given message; the change itself starts when Confirm presses
  // the button.
  themes->ChangeTheme(MyWorldType::Outdoor, 2, MESSAGE::MESSAGE_THEME_CHANGE());
  Confirm();
  EXPECT_EQ(themes->currentThemeIndex(), 2);
  EXPECT_FALSE(controller->mordalWindow->ActiveSelf());
  EXPECT_TRUE(controller->EFX) << "the highlight outlived the old theme";
  EXPECT_TRUE(Tile(4).voxelObject()) << "the building moved to its plot on the new theme";
  EXPECT_EQ(Tile(4).voxelObject()->object.Position(), Tile(4).object.Position());
  controller->OnTileClick(Tile(4));
  Step();
  EXPECT_TRUE(controller->mordalWindow->ActiveSelf());
  EXPECT_TRUE(controller->EFX->IsUnder(Tile(4).object));

  // The Townhouse has its own placements, and the outdoor ones wait hidden.
  controller->Exit();
  themes->ChangeTheme(MyWorldType::Indoor, 0, MESSAGE::MESSAGE_CHANGE_TO_HOME());
  Confirm();
  // Tile now looks in the indoor theme, whose slot 4 was never filled. The outdoor building still
  // exists under voxelRootOut, which is why it is there again after the change back.
  EXPECT_FALSE(Tile(4).voxelObject());
  EXPECT_FALSE(themes->voxelRootOut->ActiveSelf());
  EXPECT_EQ(Record().type, "indoor");
  themes->ChangeTheme(MyWorldType::Outdoor, 0, MESSAGE::MESSAGE_CHANGE_TO_THEME());
  Confirm();
  EXPECT_TRUE(Tile(4).voxelObject());
}

TEST_F(MyWorldSceneTest, TheOwnVehicleIsSummonedHereAndStaysBehindAtAThemeChange) {
  SignIn("ann");
  Open();
  VehicleManager& vehicles = *VehicleManager::Inst();
  ASSERT_FALSE(vehicles.Customs.empty());
  ASSERT_TRUE(vehicles.MakeVehicle(vehicles.Customs[0], {}));
  // A Ref turns false once its object is destroyed, so the check after the theme change can tell a
  // destroyed vehicle from one that was merely let go.
  const Ref<VornVehicle> vehicle = vehicles.GetMyVehicle();
  ASSERT_TRUE(vehicle);
  // She rides it when the theme changes: she gets off, and only the vehicle stays behind.
  MainVornPlayer& player = *MainPlayerLegacy::Inst()->GetMainVornPlayer();
  // She is put where the vehicle is before she mounts it, so that the ride does not depend on
  // where the two were spawned.
  player.object.SetPosition(vehicle->object.Position());
  player.rideOn();
  ASSERT_TRUE(player.RideState);
  const Ref<Object> avatar = &player.object;
  themes->ChangeTheme(MyWorldType::Outdoor, 1, MESSAGE::MESSAGE_THEME_CHANGE());
  Confirm();
  Step(10);
  EXPECT_FALSE(vehicles.GetMyVehicle());
  EXPECT_FALSE(vehicle) << "destroyed";
  // This has to come before the next use of player, a plain reference that would dangle if the
  // avatar had been destroyed. On failure the test ends here.
  ASSERT_TRUE(avatar) << "the avatar went with the vehicle";
  EXPECT_FALSE(player.RideState);
  EXPECT_LT(glm::distance(avatar->Position(), themes->GetTheme()->spawnPoint()->Position()), 0.5f);
  ASSERT_TRUE(VornInventory::Inst()) << "the inventory is here too";
  EXPECT_TRUE(VornInventory::Inst()->inventoryViewController);
}

TEST_F(MyWorldSceneTest, TheInventoryAndTheDressUpPanelTakeTurnsRatherThanLieOneOverTheOther) {
  SignIn("eve");
  Open();
  // The inventory loads its items by itself after the scene opens, so the window is not used until
  // they are there.
  ASSERT_TRUE(StepUntil([] { return VornInventory::Inst()->itemDataLoaded; }));
  InventoryViewController& window = *VornInventory::Inst()->inventoryViewController;
  // The panel starts hidden, and a search without Hidden::Include would miss it.
  const Ref<AvatarCustomizingPanel> panel = Object::FindOfType<AvatarCustomizingPanel>(Hidden::Include);
  ASSERT_TRUE(panel);
  window.Bt_Toggle();
  ASSERT_TRUE(window.object.ActiveSelf());
  panel->OpenForPlayer();
  Step();
  EXPECT_TRUE(panel->object.ActiveSelf());
  EXPECT_FALSE(window.object.ActiveSelf()) << "the panel closed the inventory";
  window.Bt_Toggle();
  Step();
  EXPECT_TRUE(window.object.ActiveSelf());
  EXPECT_FALSE(panel->object.ActiveSelf()) << "the inventory closed the panel";
}

TEST_F(MyWorldSceneTest, TheActivePetStandsAtAPetSpawnPointAndAWorldPetStaysBehindAtAThemeChange) {
  SignIn("ann");
  std::string petId;
  Client().CreateMyWorldPetData(buildSettings.dogProductId, "Bori", {Forever(), [&](const VornPetDataSingle& reply) {
                                                                       if (reply.result) petId = reply.result->_id;
                                                                     }});
  ASSERT_TRUE(StepUntil([&] { return !petId.empty(); }));
  // The pet is created and made active before the scene opens, so that it is found at loading and
  // comes without a call from the test.
  ASSERT_TRUE(Ask([&](auto done) { Client().UpdateMyWorldPetActive(petId, true, done); }));
  Open();
  PetManager& pets = *PetManager::Inst();
  ASSERT_TRUE(StepUntil([&] { return pets.vornAIPet.Get() != nullptr; }, 10)) << "the active pet did not come";
  const Ref<Object> spots = themes->GetTheme()->m_petRoot;
  float nearest = std::numeric_limits<float>::max();
  for (const Object* spot : spots->Children()) {
    // Multiplying by (1, 0, 1) drops the height, so a pet set down on the ground just below or
    // above its spot still counts as standing there.
    nearest = std::min(nearest, glm::distance(spot->Position() * Vec3(1, 0, 1), pets.SpawnVector * Vec3(1, 0, 1)));
  }
  EXPECT_LT(nearest, 0.01f) << "it appears at one of the theme's pet spawn points";

  // A second kind of pet: MakePet fills LoginUsersPet, while the player's own stands in vornAIPet.
  // A theme change may remove only the first.
  pets.MakePet("VornPetRabbit", 0);
  ASSERT_TRUE(pets.LoginUsersPet);
  const Ref<VornPet> rabbit = pets.LoginUsersPet;
  themes->ChangeTheme(MyWorldType::Outdoor, 2, MESSAGE::MESSAGE_THEME_CHANGE());
  Confirm();
  Step();
  EXPECT_FALSE(pets.LoginUsersPet);
  EXPECT_FALSE(rabbit) << "the world pet is gone";
  EXPECT_TRUE(pets.vornAIPet) << "the personal pet stays";
}

TEST_F(MyWorldSceneTest, ABuildingThatArrivesAfterAChangeOfTypeJoinsTheTypeThatAskedForIt) {
  SignIn("ann");
  const std::string house = Upload("House");
  Open();
  // The id is all that is filled in here; the building itself comes from the server, which leaves
  // time to change the type meanwhile.
  VornVoxelObjectData data;
  data._id = house;
  bool arrived = false;
  themes->CreateSampleVornVoxelObject(1, data, MyWorldType::Outdoor, {*this, [&arrived] { arrived = true; }});
  // Switches the type with the request still under way. The arrival has to go by the type given in
  // the call, not by the one current when the answer comes.
  manager->MyWorldType = MyWorldType::Indoor;
  ASSERT_TRUE(StepUntil([&] { return arrived; }));
  EXPECT_TRUE(controller->GetVoxelList(MyWorldType::Indoor).empty());
  ASSERT_EQ(controller->GetVoxelList(MyWorldType::Outdoor).size(), 1u);
  const Ref building = controller->GetVoxelList(MyWorldType::Outdoor).front().vornVoxelObject;
  EXPECT_TRUE(building->object.IsUnder(*themes->voxelRootOut));
  EXPECT_FALSE(Tile(1).voxelObject()) << "it does not stand in the world on show";
}

TEST_F(MyWorldSceneTest, ARecordOfTheOlderNumberingIsConvertedByItsOwnerAndOnlyShownToAVisitor) {
  SignIn("ann");
  const std::string house = Upload("House");
  MyWorldData world = Record();
  // The slot's id is taken now, since filling a slot goes by id rather than by its place in the
  // list.
  const std::string slot = world.GetVoxelList(MyWorldType::Outdoor).at(3)->_id;
  ASSERT_TRUE(
      Ask([&](auto done) { Client().UpdateVoxelData(slot, {house, XYZ(), XYZW(0, 0, 0, 1), XYZ(1, 1, 1)}, done); }));
  // Index 3 on a world whose type is still outdoor is what marks the older numbering. It stands
  // for the first indoor theme, as 3 - 3 = 0.
  ASSERT_TRUE(Ask([&](auto done) { Client().UpdateMyWorldTheme(3, done); }));

  SignIn("ben");
  Open(world._id);
  EXPECT_FALSE(manager->isMine);
  EXPECT_EQ(manager->MyWorldType, MyWorldType::Indoor) << "a visitor sees the indoor theme";
  EXPECT_EQ(Record(world._id).themeIndex, 3) << "and changes nothing";
  // The house is in outdoor slot 3, and its copy to the indoor twin is made only when the owner
  // comes.
  EXPECT_FALSE(Tile(3).voxelObject()) << "the indoor slot is still empty";
  TakeErrors();

  SignIn("ann");
  Open();
  Pass(1);
  Settle();
  // The owner's conversion logs this error on its way. It is looked for before TakeErrors empties
  // the log.
  EXPECT_TRUE(Logged("THEME INDEX ERROR"));
  TakeErrors();
  const MyWorldData converted = Record();
  EXPECT_EQ(std::pair(converted.type, converted.themeIndex), std::pair(std::string("indoor"), 0));
  // GetVoxelList needs a world that is not const, hence the copy.
  MyWorldData copy = converted;
  EXPECT_EQ(copy.GetVoxelList(MyWorldType::Indoor).at(3)->voxelObjectDatumId, house);
  EXPECT_EQ(copy.GetVoxelList(MyWorldType::Outdoor).at(3)->voxelObjectDatumId, house) << "the outdoor one stays";
  EXPECT_TRUE(Tile(3).voxelObject());
  EXPECT_TRUE(MainPlayerLegacy::Inst()->GetMainPlayer()) << "the avatar waited for the theme";
}

TEST_F(MyWorldSceneTest, AVisitorCountsOneVisitAndChangesNothing) {
  SignIn("ann");
  Upload("House");
  const std::string worldId = Record()._id;
  SignIn("ben");
  // Gives the visitor a building of his own, so that an empty list cannot be the reason why the
  // window stays shut.
  Upload("Barn");
  Open(worldId);
  EXPECT_FALSE(manager->isMine);
  controller->OnTileClick(Tile(0));
  Step();
  EXPECT_FALSE(controller->mordalWindow->ActiveSelf());
  Object::FindOfType<MyWorldSignage>()->EditWorldName();
  EXPECT_FALSE(controller->POPUP_EDIT->ActiveSelf());
  Object::FindOfType<MyWorldThemeUI>(Hidden::Include)->Bt_Toggle();
  EXPECT_TRUE(controller->POPUP_NOTICE->ActiveSelf());
  EXPECT_EQ(controller->POPUP_NOTICE_TEXT->text, MESSAGE::MESSAGE_THEME_LOCK());
  // Ann's own reading of the record, before Ben came, has not added to the count.
  EXPECT_EQ(Record(worldId).visits, 1);
}

TEST_F(MyWorldSceneTest, TheTitleChangesOnlyWhenTheBackEndHasIt) {
  SignIn("ann");
  Open();
  MyWorldSignage& sign = *Object::FindOfType<MyWorldSignage>();
  const std::string before = sign.text->text;
  MyWorldEdit& edit = *Object::FindOfType<MyWorldEdit>(Hidden::Include);
  controller->PopUpEdit();
  Step();
  edit.inputField->SetText("Ann's garden");
  edit.Submit();
  // No frame has been stepped since Submit, so the answer cannot have come in yet.
  EXPECT_EQ(sign.text->text, before) << "nothing shows before the answer";
  Settle();
  EXPECT_EQ(sign.text->text, "Ann's garden");
  EXPECT_EQ(controller->POPUP_NOTICE_TEXT->text, MESSAGE::MESSAGE_CHANGE_TITLE());

  // With the server gone the next request has to fail. Settle still ends then, since a failed
  // request is no longer pending.
  local.Kill();
  controller->PopUpEdit();
  Step();
  edit.inputField->SetText("Never");
  edit.Submit();
  Settle();
  TakeWarnings();
  TakeErrors();
  // The title the server last accepted stays, and the notice tells of the error instead of the
  // change.
  EXPECT_EQ(sign.text->text, "Ann's garden");
  EXPECT_EQ(controller->POPUP_NOTICE_TEXT->text, "An error has occurred");
}

TEST_F(MyWorldSceneTest, TheWalkableSurfaceIsBuiltAtTheFramesEndAndFollowsTheTheme) {
  SignIn("ann");
  Open();
  MyWorldNavMeshBaker& baker = *Object::FindOfType<MyWorldNavMeshBaker>();
  ASSERT_TRUE(baker.surface->HasData()) << "the first theme's surface";
  // Looks 2.4 units to the side of the tile's centre and accepts walkable ground within half a
  // unit of that point.
  EXPECT_TRUE(NavMeshSurface::SamplePosition(Tile(0).object.Position() + Vec3(2.4f, 0, 0), 0.5f));
  int completed = 0;
  baker.OnBakeComplete.Connect(*this, [&completed] { ++completed; });
  // The version rises with each build, so comparing it shows whether a new surface was made, even
  // one of the same shape.
  const uint32_t before = baker.surface->Version();
  baker.Bake();
  EXPECT_EQ(baker.surface->Version(), before) << "Bake returns before anything is built";
  // One frame is enough: the build asked for above is done at its end.
  Step();
  EXPECT_GT(baker.surface->Version(), before);
  EXPECT_TRUE(StepUntil([&] { return completed == 1; }));

  const uint32_t shown = baker.surface->Version();
  themes->ChangeTheme(MyWorldType::Indoor, 0, MESSAGE::MESSAGE_CHANGE_TO_HOME());
  Confirm();
  EXPECT_GT(baker.surface->Version(), shown);
}

TEST_F(MyWorldSceneTest, ScriptsColourTheHighlightAndTakeAPanelOutOfTheHub) {
  SignIn("ann");
  Upload("House");
  Open();
  // Runs a scripted command by its label. The ASSERT inside leaves only this lambda, which
  // therefore returns nothing, and the iterator stays valid because the list is kept in a local.
  const auto run = [this](const std::string& label, std::vector<std::string> words = {}) {
    const auto commands = controller->Commands();
    const auto found = std::ranges::find(commands, label, &Command::label);
    ASSERT_NE(found, commands.end()) << label;
    found->run(words);
  };
  controller->OnTileClick(Tile(0));
  Step(2);
  // RemoveMenu below acts on the current panel, so Select has to be the current one first.
  ASSERT_EQ(controller->currentUI, Ref<MyWorldUIState>(Select()));
  run("EFXColor", {"40C0FF"});
  const auto sparks = controller->EFX->GetAllInChildren<ParticleSystem>();
  ASSERT_FALSE(sparks.empty());
  for (const ParticleSystem* particles : sparks) {
    EXPECT_THAT(particles->colors, testing::Each(Color::Hex(0x40C0FF)));
  }
  // A word that is no hexadecimal colour is refused with an exception.
  EXPECT_THROW(run("EFXColor", {"sky"}), std::invalid_argument);

  run("RemoveMenu");
  EXPECT_FALSE(controller->States.contains(MyWorldState::Select));
  controller->Exit();
  controller->OnTileClick(Tile(1));
  Step(2);
  EXPECT_FALSE(controller->currentUI) << "a state without a panel cannot be entered";
  EXPECT_FALSE(Select().object.ActiveSelf());

  // AddMenu, too, takes the current panel. Select is no longer current after the failed entry, so
  // it is set by hand.
  controller->currentUI = Select();
  run("AddMenu");
  controller->OnTileClick(Tile(1));
  Step(2);
  EXPECT_TRUE(Select().object.ActiveSelf()) << "the panel is back in the hub";
}

TEST_F(MyWorldSceneTest, ALanternThatStartsAtNightGlowsAndGoesOutAtDaybreak) {
  SignIn("ann");
  Open();
  // Night falls before the lantern exists: it cannot have heard the change and has to ask for the
  // time of day when it starts.
  manager->SunModifier->MakeMoon();
  Ref<Object> lantern = Instantiate("Prefabs/Prop/2");
  ASSERT_TRUE(lantern);
  Step();
  MyWorldPropLightObject& prop = *lantern->GetInChildren<MyWorldPropLightObject>();
  MeshRenderer& glass = *prop.object.Parent()->Get<MeshRenderer>();
  // The glass's own material, kept to check that daybreak puts back this very one and not a copy.
  const MaterialPtr own = prop.mat;
  ASSERT_TRUE(own) << "the glass's coloured material was found";
  EXPECT_TRUE(prop.light->Enabled());
  // At night the shared lantern material takes the place of the own one, in the same slot of the
  // renderer.
  EXPECT_EQ(glass.Materials().at(prop.matIndex), MyWorldLightController::Inst()->lightPropMaterial);
  EXPECT_FLOAT_EQ(prop.light->intensity, 1.6f) << "its intensity is doubled";
  manager->SunModifier->MakeSun();
  EXPECT_FALSE(prop.light->Enabled());
  EXPECT_EQ(glass.Materials().at(prop.matIndex), own);
}

TEST_F(MyWorldSceneTest, TheScreenHandsOutItsClipsGestureMenuAndFadingText) {
  SignIn("ann");
  Open();
  const MyWorldUIManager& screen = *MyWorldUIManager::Inst();
  const SoundManager& sound = *SoundManager::Inst();
  // The screen's nine clips are the shared table's first nine: 3 is the error sound.
  EXPECT_EQ(screen.GetEffectClip(3), Resources<const AudioClip>::Load(sound.audioClips.at(kCueError)));
  EXPECT_EQ(screen.GetEffectClip(8), Resources<const AudioClip>::Load(sound.audioClips.at(kCueShot)));
  // The clips run from 0 to 8; these are the nearest numbers outside, and they give null rather
  // than throw.
  for (const int outside : {-1, 9}) EXPECT_EQ(screen.GetEffectClip(outside), nullptr) << outside;
  ASSERT_TRUE(screen.GetEmpathyController());
  EXPECT_TRUE(screen.GetEmpathyController()->Get<EmpathyController>());
  EXPECT_EQ(screen.FadeOutText(), UIManager::Inst()->fadeOutText);
}

TEST_F(MyWorldSceneTest, ANewPhotoLeavesOutTheLastOnesSavedNotice) {
  SignIn("ann");
  Open();
  MyWorldUIManager& screen = *MyWorldUIManager::Inst();
  ASSERT_TRUE(screen.FadeOutText() && screen.FadeOutText()->targetText);
  const Label& notice = *screen.FadeOutText()->targetText;
  // Puts up the notice as if an earlier photo had just been saved.
  screen.FadeOutText()->SetText(MyWorldUIManager::GetFileSaveResultMessage(), 7);
  // Taking the photo runs over several frames, and the photo view opens when the picture has been
  // read.
  screen.Start(screen.OnTakeScreenShot());
  ASSERT_TRUE(StepUntil([&] { return screen.photoView->object.ActiveSelf(); }));
  EXPECT_EQ(notice.text, "") << "the notice is gone before the screen is read";
  EXPECT_TRUE(screen.screenShot);
}

TEST_F(MyWorldSceneTest, DayNightAndTheThreeWeathers) {
  SignIn("ann");
  Open();
  MyWorldSunModifier& sun = *manager->SunModifier;
  const auto lights = Object::FindAllOfType<MyWorldLightObject>();
  ASSERT_FALSE(lights.empty());
  EXPECT_FALSE(lights.front()->m_light->Enabled());
  int nights = 0;
  // Adds one for each signal that says night. The second MakeMoon counts too, so the signal is
  // sent even when it is night already.
  sun.onWeatherChanged.Connect(*this, [&nights](bool night) { nights += night; });
  sun.MakeMoon();
  sun.MakeMoon();
  EXPECT_EQ(nights, 2);
  EXPECT_TRUE(lights.front()->m_light->Enabled());
  EXPECT_EQ(sun.SkyTint(), MyWorldSunModifier::kNightTint);
  const MyWorldLightController& night = *sun.lightController;
  ASSERT_TRUE(night.SimpleSky);
  EXPECT_EQ(night.SimpleSky->uvOffset, Vec2(0.5f, 0)) << "the clouds show their night half";
  ASSERT_FALSE(night.emissionMaterial.empty());
  for (const LightMaterial& entry : night.emissionMaterial) EXPECT_EQ(entry.hdrMaterial->emission, entry.endColor);
  // The weather goes round from 0 to 1 to 2 and back to 0. Weather 1 shows weatherObjects[0],
  // weather 2 shows weatherObjects[1], and 0 shows neither.
  sun.Bt_ChangeWeather();
  EXPECT_EQ(sun.SkyTint(), MyWorldSunModifier::kDayTint) << "a new sky comes with the day's tint";
  EXPECT_TRUE(sun.weatherObjects[0]->ActiveSelf());
  sun.Bt_ChangeWeather();
  EXPECT_TRUE(sun.weatherObjects[1]->ActiveSelf());
  EXPECT_FALSE(sun.weatherObjects[0]->ActiveSelf());
  sun.Bt_ChangeWeather();
  EXPECT_EQ(sun.weather, 0);
  EXPECT_FALSE(sun.weatherObjects[1]->ActiveSelf());
  sun.MakeSun();
  EXPECT_FALSE(lights.front()->m_light->Enabled());
  EXPECT_EQ(night.SimpleSky->uvOffset, Vec2(0));
  for (const LightMaterial& entry : night.emissionMaterial) EXPECT_EQ(entry.hdrMaterial->emission, entry.startColor);

  // Rain and clouds stay outdoors.
  const Ref dome = EnviromentController::Inst();
  sun.Bt_ChangeWeather();
  ASSERT_TRUE(sun.weatherObjects[0]->IsActive());
  themes->ChangeTheme(MyWorldType::Indoor, 0, MESSAGE::MESSAGE_CHANGE_TO_HOME());
  Confirm();
  // ActiveSelf is the object's own switch, while IsActive also needs its parents to be on. The
  // rain thus stays chosen but is hidden from above, and it returns outdoors without being chosen
  // again.
  EXPECT_TRUE(sun.weatherObjects[0]->ActiveSelf()) << "the weather is still rain";
  EXPECT_FALSE(sun.weatherObjects[0]->IsActive()) << "it does not rain in the Townhouse";
  EXPECT_FALSE(dome->object.IsActive());
  themes->ChangeTheme(MyWorldType::Outdoor, 1, MESSAGE::MESSAGE_CHANGE_TO_THEME());
  Confirm();
  EXPECT_TRUE(sun.weatherObjects[0]->IsActive());
  EXPECT_TRUE(dome->object.IsActive());
}

}  // namespace
}  // namespace vorn
