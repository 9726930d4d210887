/*
 * Plays the city scene against served replies and follows a pet from its stored record through
 * naming, summoning, treats, chat commands and walks. Visit comes first in each PetManagerTest: it
 * serves the records, starts the scene and waits for them to load. MakeAIPet then either opens the
 * naming window or puts out a pet, which the tests reach through vornAIPet, while its status is
 * read from petData and StoredStatus. Windows and notices are mostly checked a frame after the
 * call that raises them. MakePet makes the other kind of pet, held in LoginUsersPet, and the food
 * bowl is tested without the HUD or the manager.
 */
#include "living/pets/pet_manager.h"
#include "backend/item_utility.h"
#include "chat/chatting_controller.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_windows.h"
#include "living/pets/vorn_pet.h"
#include "platform/animation/animator.h"
#include "platform/json/json.h"
#include "player/control/rideable.h"
#include "scenes/hud/chat_panel.h"
#include "scenes/pets/pet_scenes.h"
#include "ui/hud_test.h"

namespace vorn {
namespace {

// Loading the records and creating a pet share this route, and the reply served last is the one
// given. AnswerCreate therefore belongs after Visit, when the records are already in.
constexpr const char* kPets = "/api/v2/user/my-pet";
constexpr int32_t kDogCode = 13001;

// The fields are filled by position, so a change of their order in VornAIPetData must be followed
// here. The default status of 50 leaves room for a full raise of ten.
VornAIPetData Dog(std::string name, int32_t status = 50) {
  return {"p1", "u1", buildSettings.dogProductId, std::move(name), status, false, {}};
}

/// The city's HUD and chat with the pet manager, a player standing at the origin, and a back end that answers the
/// pets' routes as the test says.
class PetManagerTest : public HudTest {
 protected:
  // This registers how the city is built; the lambda runs when the scene is loaded, so the manager
  // is not there yet.
  PetManagerTest() {
    Scenes::Register(kCityScene, [this] {
      const CityHud hud = BuildHud();
      BuildChatPanel(hud.buttons, hud.ui);
      manager = BuildPetManager(hud.ui, false);
    });
  }

  // No value leaves the route unanswered, so the records stay unloaded. An empty vector is a
  // proper answer from a user who has no pets.
  void Visit(std::optional<std::vector<VornAIPetData>> records) {
    // The catalogue's pictures name the pets' templates.
    ItemUtility::thumbnailsPath[kDogCode] = "ItemThumbnail/Pet/VornPetTypeA";
    // The reply has to be in place before Play starts the scene that asks for it.
    if (records) Serve(kPets, VornPetData{*records});
    Play();
    // Fetched anew after each Play, since a test may call Visit more than once.
    manager = PetManager::Inst();
    if (records) {
      EXPECT_TRUE(StepUntil([&] { return manager->isPetDataLoaded; }));
    } else {
      // Without a reply there is no flag to wait for, so half a second gives loading its chance.
      Pass(0.5f);
    }
  }
  /// What a create answers from now on.
  void AnswerCreate(std::optional<VornAIPetData> record) { Serve(kPets, VornPetDataSingle{std::move(record)}); }
  // Counts the pets in the scene instead of asking the manager, so a duplicate it has lost track
  // of would show.
  size_t PetsOut() const { return Object::FindAllOfType<AIVornPet>().size(); }

  Ref<PetManager> manager;
};

TEST_F(PetManagerTest, ASummonBeforeTheRecordsShowsOnlyTheLoadingNotice) {
  Visit(std::nullopt);
  ASSERT_FALSE(manager->isPetDataLoaded);
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  Step();
  EXPECT_TRUE(Shows("Loading pet data."));
  EXPECT_FALSE(Shows("Name your pet"));
  EXPECT_EQ(PetsOut(), 0u);
  TakeWarnings();
}

TEST_F(PetManagerTest, AnUnnamedDogIsNamedThenSummonedAndFollows) {
  Visit(std::vector<VornAIPetData>{});
  ASSERT_TRUE(manager->isPetDataLoaded);
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  Step();
  ASSERT_TRUE(Shows("Name your pet"));
  EXPECT_EQ(PetsOut(), 0u);

  // A reply without its record changes nothing: no alert, no pet, the window stays.
  AnswerCreate(std::nullopt);
  TypeInto("Name", "초코");
  Tap("Next");
  Tap("Yes");
  ASSERT_TRUE(StepUntil([&] { return Logged("without its record"); }));
  // The log line marks the reply's arrival; the extra half second gives a late alert or pet time
  // to appear before their absence is checked.
  Pass(0.5f);
  EXPECT_FALSE(Shows("Add on your pet's name."));
  EXPECT_TRUE(Shows("Name your pet"));
  EXPECT_EQ(PetsOut(), 0u);
  TakeWarnings();

  AnswerCreate(Dog("초코", 100));
  // The confirmation is still open and keeps the typed name, so Yes alone sends the create again.
  Tap("Yes");
  ASSERT_TRUE(StepUntil([&] { return PetsOut() == 1; }));
  Step();
  EXPECT_TRUE(Shows("Add on your pet's name."));
  EXPECT_FALSE(Shows("Name your pet"));
  EXPECT_EQ(manager->petData.at(PetType::Dog).name, "초코");
  EXPECT_EQ(manager->vornAIPet->MOVE, AIVornPet::MoveType::Follow);
  EXPECT_EQ(manager->vornAIPet->STATE, AIVornPet::MoveState::Chase);
  EXPECT_FALSE(manager->vornAIPet->moveLock);

  // The same dog again is refused, and keeps the one out.
  const Ref<AIVornPet> first = manager->vornAIPet;
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  Step();
  EXPECT_TRUE(Shows("is already summoned."));
  EXPECT_EQ(manager->vornAIPet.Get(), first.Get());
}

TEST_F(PetManagerTest, TreatsOfTheRightKindRaiseTheStatusToAHundredAtMost) {
  Visit(std::vector<VornAIPetData>{Dog("초코", 95)});
  // Collects what each treat's callback reports. With no pet out it is not called, the wrong kind
  // reports false and the right kind true, which gives {false, true} at the end.
  std::vector<bool> fed;
  manager->UsePetFood(PetType::Dog, {*this, [&](bool ate) { fed.push_back(ate); }});
  Step();
  EXPECT_TRUE(Shows("Call your pet first!")) << "with no pet out the treat is kept, and the player is told";
  EXPECT_TRUE(fed.empty());
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  // With a record already loaded, the pet is there as soon as MakeAIPet returns, with no naming
  // window and no frame in between.
  ASSERT_TRUE(manager->vornAIPet);
  std::vector<int> shown;
  manager->OnPetDataUpdated.Connect(*this, [&](int status) { shown.push_back(status); });
  manager->UsePetFood(PetType::Cat, {*this, [&](bool ate) { fed.push_back(ate); }});
  Step();
  EXPECT_TRUE(Shows("Give other food!"));
  manager->UsePetFood(PetType::Dog, {*this, [&](bool ate) { fed.push_back(ate); }});
  EXPECT_EQ(fed, (std::vector<bool>{false, true}));
  // One update, although two treats were offered: the refused cat treat sends none. From 95 a
  // raise of ten would make 105, which is cut to 100.
  EXPECT_EQ(shown, std::vector<int>{100});
  EXPECT_EQ(manager->petData.at(PetType::Dog).status, 100);
  EXPECT_EQ(manager->StoredStatus(PetType::Dog), 100);
  EXPECT_EQ(manager->vornAIPet->STATE, AIVornPet::MoveState::Eat);

  // A second summon counts its decay from the stored status, and no hour has passed.
  manager->DestroyAIPet();
  // The old pet must be gone before the next summon, which would otherwise be refused because the
  // same dog is already out.
  Step();
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  EXPECT_EQ(manager->petData.at(PetType::Dog).status, 100);
}

TEST_F(PetManagerTest, ChatLinesCommandTheDogAndTheWalkPaysWhenItsBarFills) {
  Visit(std::vector<VornAIPetData>{Dog("초코", 50)});
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  ASSERT_TRUE(manager->vornAIPet);
  AIVornPet& pet = *manager->vornAIPet;
  ChattingController& chat = *ChattingController::Inst();
  using State = AIVornPet::MoveState;
  using Type = AIVornPet::MoveType;

  // "앉아": it comes, and once there (no surface here, so it is there at once) sits for 3 seconds.
  chat.OnSendChatMessage("앉아");
  EXPECT_EQ(pet.STATE, State::Sit);
  EXPECT_EQ(pet.MOVE, Type::Follow);
  EXPECT_TRUE(pet.lookTarget) << "every line makes it look up";
  Step(2);
  EXPECT_EQ(pet.STATE, State::None);
  EXPECT_EQ(pet.ANIMATION, AIVornPet::AnimationType::Sit);
  Pass(3.2f);
  EXPECT_EQ(pet.MOVE, Type::Free);
  EXPECT_EQ(pet.STATE, State::Chase);

  // A smile replaces the sit's end: the sit goes on until the next command.
  chat.OnSendChatMessage("앉아");
  Step(2);
  chat.OnSendChatMessage("우리 강아지 정말 귀엽다 웃어봐");  // Too long for a command, never for a smile.
  EXPECT_EQ(pet.anim->GetInteger(AIVornPet::kFaceAnimation), 1);
  // The same 3.2 seconds ended the first sit. This time they end the smile, and the pet stays in
  // Idle instead of going back to Free.
  Pass(3.2f);
  EXPECT_EQ(pet.anim->GetInteger(AIVornPet::kFaceAnimation), 0);
  EXPECT_EQ(pet.STATE, State::None);
  EXPECT_EQ(pet.MOVE, Type::Idle);

  // "산책" opens the walk window; yes shows the bar, and a hundred seconds later the status is ten higher.
  chat.OnSendChatMessage("산책");
  Step();
  ASSERT_TRUE(Shows("A walk"));
  Tap("Yes");
  EXPECT_FALSE(Shows("A walk"));
  EXPECT_EQ(pet.MOVE, Type::Follow);
  EXPECT_EQ(pet.STATE, State::Chase);
  const int32_t before = manager->StoredStatus(PetType::Dog);
  // One second short of the full hundred, to show that nothing is paid early. The next 1.5 seconds
  // carry it to 100.5.
  Pass(99);
  EXPECT_EQ(manager->StoredStatus(PetType::Dog), before);
  Pass(1.5f);
  EXPECT_EQ(manager->StoredStatus(PetType::Dog), before + 10);
}

TEST_F(PetManagerTest, TheActivePetIsPlacedOnceAndOneOfAnUnknownProductIsNot) {
  struct Case {
    std::string productId;
    size_t pets;
    bool notice;
  };
  const Case cases[] = {{buildSettings.dogProductId, 1, true}, {"product-unknown", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productId);
    Visit(std::vector<VornAIPetData>{});
    VornAIPetData active = Dog("초코");
    active.productId = c.productId;
    Serve(std::string(kPets) + "/active", VornPetDataSingle{active});
    manager->InitilizeMyWorldPet();
    // The unknown product also waits for its log line, because a count of zero pets holds from the
    // first frame and would end the wait before the reply came.
    ASSERT_TRUE(StepUntil([&] { return PetsOut() == c.pets && (c.pets > 0 || Logged("unknown product")); }));
    Step();
    EXPECT_EQ(Shows("System : 펫 이름은 초코 입니다."), c.notice);
    // Set for the unknown product too, so a record that cannot be placed is not asked for again.
    EXPECT_TRUE(manager->isPetActivated);
    // Once a scene: a second call asks nothing and places nothing more.
    manager->InitilizeMyWorldPet();
    Pass(0.5f);
    EXPECT_EQ(PetsOut(), c.pets);
    TakeWarnings();
  }
}

TEST_F(PetManagerTest, AGreetingWhileThePetWaitsOrEatsChangesNothing) {
  Visit(std::vector<VornAIPetData>{Dog("초코", 50)});
  manager->MakeAIPet("VornPetTypeA", kDogCode);
  ASSERT_TRUE(manager->vornAIPet);
  AIVornPet& pet = *manager->vornAIPet;
  pet.SetState(AIVornPet::MoveState::Wait);
  pet.CommandSay();
  EXPECT_EQ(pet.STATE, AIVornPet::MoveState::Wait);
  pet.SetState(AIVornPet::MoveState::Chase);
  pet.moveLock = true;
  // The state is Chase, in which a greeting is normally taken, as the end of this test shows. It
  // is moveLock alone that holds this one back.
  pet.CommandSay();
  EXPECT_EQ(pet.STATE, AIVornPet::MoveState::Chase);
  // The first greeting resumes wandering, even from following.
  pet.moveLock = false;
  pet.CommandSay();
  EXPECT_EQ(pet.STATE, AIVornPet::MoveState::Say);
  EXPECT_EQ(pet.prevMoveType, AIVornPet::MoveType::Free);
}

TEST_F(PetManagerTest, AWorldPetIsPutBackBeyondSixUnitsAndLeavesWhenItsOwnerBoards) {
  Visit(std::vector<VornAIPetData>{});
  Object& owner = Object::Create("Owner");
  manager->MakePet("VornPetRabbit", 13003);
  ASSERT_TRUE(manager->LoginUsersPet);
  VornPet& pet = *manager->LoginUsersPet;
  pet.SetOwnerTransform(owner);
  pet.object.SetPosition({0.8f, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(pet.MoveDirection.x, 0) << "closer than a unit it stands still";

  pet.object.SetPosition({6.5f, 0, 0});
  Step();
  // Some 4.5 units in a single frame is a jump to the owner's side, not a walk.
  EXPECT_LT(glm::distance(pet.object.Position(), owner.Position()), 2.0f);

  // Raised directly, with no vehicle in the scene, because the pet reacts to the signal itself.
  Rideable::onBoarding();
  Step();
  EXPECT_FALSE(manager->LoginUsersPet);
}

class PetBowlTest : public SceneTest {};

TEST_F(PetBowlTest, BitesHidePiecesInOrderAndASmallBowlDoesNotFail) {
  // Fifteen pieces leave five after two bites, and twelve leave two, so the later bites must cope
  // with fewer pieces than the earlier ones took.
  for (const int pieces : {15, 12}) {
    SCOPED_TRACE(pieces);
    Object& bowl = Object::Create("Bowl");
    auto& food = bowl.Add<AIVornPetFood>();
    for (int i = 0; i < pieces; ++i) food.treat.emplace_back(bowl.AddChild("Treat"));
    const auto shown = [&] {
      int count = 0;
      // ActiveSelf is the piece's own flag, so after Exit the pieces count as shown even though
      // the bowl that holds them is hidden.
      for (const Ref<Object>& piece : food.treat) count += piece->ActiveSelf() ? 1 : 0;
      return count;
    };
    food.Enter();
    food.Excute(0);
    food.Excute(1);
    EXPECT_EQ(shown(), pieces - 10);
    // Piece 10 still showing means that the ten hidden so far are those at indexes 0 to 9.
    EXPECT_TRUE(food.treat[10]->ActiveSelf());
    food.Excute(2);
    food.Excute(3);
    EXPECT_EQ(shown(), 0);
    food.Exit();
    EXPECT_EQ(shown(), pieces);
    EXPECT_FALSE(bowl.ActiveSelf());
    bowl.DestroyNow();
  }
}

}  // namespace
}  // namespace vorn
