/*
 * Follows the city's NPCs from their records to their behaviour on the street: where they appear,
 * how they greet, wander and fall, and what they wear. The scene tests hand NPCManager::TakeFile a
 * list of records and a zone name, and spawners then make each NPC once the player is near. That
 * happens in the frames stepped afterwards, so Npc() is asked only after a Step. The fixture's
 * signal handlers note spawned names and quest updates, which the tests read as the record of what
 * happened.
 */
#include <gmock/gmock.h>

#include "core/game_events.h"
#include "core/object_pooling_manager.h"
#include "living/npc/dialogue.h"
#include "living/npc/npc_manager.h"
#include "living/npc/vorn_npc.h"
#include "platform/json/record.h"
#include "player/player_test.h"
#include "scenes/city/townsfolk.h"
#include "scenes/hud/bubbles.h"
#include "ui/bubbles/emoticon_manager.h"

namespace vorn {
namespace {

// The user's name itself holds "{1}", so filling in the inserted text a second time would show:
// "안녕 {0}!" has to give "안녕 Mina{1}!" and not "안녕 Mina명동!". A line with {1} but no {0} is left as
// it is.
TEST(DialogueLines, NamesAreFilledInAsPlainTextAndOtherBracesStay) {
  struct Case {
    const char* line;
    const char* said;
  };
  for (const auto& [line, said] : std::vector<Case>{
           {"{0}님, {1}에도 놀러 오세요.", "Mina{1}님, 명동에도 놀러 오세요."},
           {"안녕 {0}! {0}!", "안녕 Mina{1}! Mina{1}!"},
           {"{1}만 있는 줄", "{1}만 있는 줄"},
           {"괄호 { 하나와 {2} 그리고 {0}", "괄호 { 하나와 {2} 그리고 Mina{1}"},
           {"그냥 인사", "그냥 인사"},
       }) {
    EXPECT_EQ(FormatDialogLine(line, "Mina{1}", "명동"), said) << line;
  }
}

// A missing moveArea and a null one differ: the first gives four zeros, the second no area at all.
// A longer list is cut to its first four numbers, so [1,2,3,4,5] gives {1, 2, 3, 4}.
TEST(NpcRecords, AMoveAreaThatIsNullOrShortGivesAnNpcThatStandsStill) {
  const auto parse = [](const char* json) { return ParseJson<NPCInfomation>(json); };
  EXPECT_EQ(VornNPC::AreaOf(parse(R"({"name":"A"})")), (VornNPC::Area{0, 0, 0, 0}));
  EXPECT_EQ(VornNPC::AreaOf(parse(R"({"name":"B","moveArea":[1,2,3,4,5]})")), (VornNPC::Area{1, 2, 3, 4}));
  EXPECT_FALSE(VornNPC::AreaOf(parse(R"({"name":"C","moveArea":null})")));
  EXPECT_FALSE(VornNPC::AreaOf(parse(R"({"name":"D","moveArea":[1,2]})")));
  EXPECT_FALSE(VornNPC::AreaOf(parse(R"({"name":"E","moveArea":[]})")));
}

/// The real avatar on a floor, with the city's NPC bodies and bubbles.
class TownsfolkTest : public PlayerTest {
 protected:
  // The templates have to be registered before the manager is made, since its callback
  // dereferences what Find returns.
  TownsfolkTest() {
    RegisterTownsfolkTemplates();
    Assemble([] {
      Object::Create("Pools").Add<ObjectPoolingManager>();
      BuildBubbles();
    });
    manager = Make<NPCManager>([](NPCManager& m) {
      m.npcTemplate = *Templates::Find("NPC/Body");
      m.vornNPCSpawner = *Templates::Find("NPC/Spawner");
    });
    manager->onSpwanNpc.Connect(*this, [this](Object& npc) { spawned.push_back(npc.name); });
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string& type, int number, const std::string& target) {
      quests.push_back(fmt::format("{} {} {}", type, number, target));
    });
  }
  static NPCInfomation Record(const char* name, Vec3 at, std::optional<std::vector<float>> area) {
    NPCInfomation record;
    record.zoneId = "seoul";
    record.name = name;
    record.posx = at.x, record.posy = at.y, record.posz = at.z;
    // The order is lowest x, highest x, lowest z, highest z: {-2, 2, -28, -24} is a square of four
    // by four units around x 0, z -26.
    record.moveArea = std::move(area);
    record.dialogue = {"{0}님 안녕하세요!"};
    record.dialogue_en = {"Hello, {0}!"};
    return record;
  }
  // Gives null until the spawner has made the NPC, and also when the one of that name is not a
  // VornDynamicNPC. The tests dereference the result, so step the scene first.
  VornDynamicNPC* Npc(std::string_view name) const {
    for (const Ref<VornNPC>& npc : manager->VornNPCs()) {
      if (npc && npc->object.name == name) return dynamic_cast<VornDynamicNPC*>(npc.Get());
    }
    return nullptr;
  }
  static std::string BubbleOver(const Object& target) {
    for (BubbleText* bubble : Object::FindAllOfType<BubbleText>()) {
      if (bubble->target == &target && bubble->object.IsActive()) return bubble->chat->text;
    }
    return {};
  }

  Ref<NPCManager> manager;
  std::vector<std::string> spawned, quests;
};

TEST_F(TownsfolkTest, OnlyThisZonesPeopleAppearAndEachWhenThePlayerFirstComesNear) {
  Spawn();
  NPCInfomations file;
  file.infomations = {Record("Haneul", {0, 5, 4}, std::vector<float>{-3, 3, 1, 7}),
                      Record("Far", {40, 0, 40}, std::nullopt), Record("Bada", {0, 0, 3}, std::nullopt)};
  // Bada's record lies nearer the origin than Haneul's, so it is her zone that keeps her from
  // appearing.
  file.infomations[2].zoneId = "busan";
  file.infomations[1].zoneId = "seoul";
  manager->TakeFile(file, "seoul");
  Step(3);
  EXPECT_THAT(spawned, testing::ElementsAre("Haneul")) << "Far is not near yet, and Bada lives in Busan";
  EXPECT_EQ(Npc("Haneul")->object.Position().y, 0) << "placed at height 0 however high its record says";

  // Seen from the origin Far is about 57 units away; from here it is less than 3.
  Player().object.SetPosition({38, 0, 38});
  Step(3);
  EXPECT_THAT(spawned, testing::ElementsAre("Haneul", "Far"));
  Player().object.SetPosition({0, 0, 0});
  Step(3);
  EXPECT_EQ(spawned.size(), 2u) << "a spawner makes its NPC once";

  manager->TakeFile(file, "zone-seoul");
  Step(3);
  EXPECT_EQ(manager->VornNPCs().size(), 2u) << "the zone is matched by its name, not its id";
}

TEST_F(TownsfolkTest, WalkedIntoAnNpcStopsTurnsAndGreetsInTheGamesLanguage) {
  const int previous = Language::code;
  // The language is a global setting that outlives the test. The destructor puts it back even when
  // a failed ASSERT leaves early.
  struct Restore {
    int language;
    ~Restore() { Language::Set(language); }
  } restore{previous};
  Language::Set(Language::kEnglish);
  Spawn();
  NPCInfomations file;
  file.infomations = {Record("Haneul", {0, 0, 2.5f}, std::nullopt)};
  manager->TakeFile(file, "seoul");
  Step(3);
  Language::Set(Language::kKorean);  // Too late: her lines were fixed when she was made.
  VornDynamicNPC& haneul = *Npc("Haneul");
  // Turned aside first, so that the direction checked below proves she turned to the player. The
  // limit of 0.99 is the cosine of about 8 degrees.
  haneul.object.SetEulerAngles({0, 90, 0});
  Hold(Key::W, 2);
  Step(3);

  EXPECT_TRUE(haneul.isTalk);
  EXPECT_FALSE(haneul.isMove);
  // Talking switches the component itself off; it comes on again once the player has stepped away.
  EXPECT_FALSE(haneul.Enabled());
  EXPECT_THAT(quests, testing::ElementsAre("B 3 Haneul"));
  EXPECT_EQ(BubbleOver(haneul.object), "Hello, Mina!");
  const Vec3 toPlayer = Position() - haneul.object.Position();
  EXPECT_GT(glm::dot(haneul.object.Forward(), glm::normalize(Vec3(toPlayer.x, 0, toPlayer.z))), 0.99f);

  // Pushing on into her says nothing more until the player has stepped away.
  Hold(Key::W, 1);
  EXPECT_EQ(quests.size(), 1u);
  Player().object.SetPosition({0, 0, -10});
  Step(3);
  EXPECT_FALSE(haneul.isTalk);
  EXPECT_TRUE(haneul.Enabled());
  Player().object.SetPosition(haneul.object.Position() - Vec3(0, 0, 0.3f));
  Step(3);
  EXPECT_EQ(quests.size(), 2u);
}

TEST_F(TownsfolkTest, AWandererHeadsBackIntoItsAreaAndOneWithoutAnAreaStaysPut) {
  Spawn();
  Player().object.SetPosition({0, 0, -30});
  NPCInfomations file;
  file.infomations = {Record("Walker", {0, 0, -26}, std::vector<float>{-2, 2, -28, -24}),
                      Record("Statue", {-5, 0, -33}, std::nullopt)};
  manager->TakeFile(file, "seoul");
  Step(3);
  VornDynamicNPC& walker = *Npc("Walker");
  VornDynamicNPC& statue = *Npc("Statue");
  walker.object.SetPosition({6, 0, -26});  // Outside its rectangle, east of it.
  // The seed points further east, yet MoveNPC(1) must take the walker from x 6 to x 5: outside its
  // area the way back counts for more than the seed.
  walker.SeedVector = {1, 0, 0};
  walker.MoveNPC(1);
  Step();
  EXPECT_NEAR(walker.object.Position().x, 5, 0.05f) << "a unit a second, back towards its start";
  const Vec3 still = statue.object.Position();
  statue.SeedVector = {1, 0, 0};
  statue.MoveNPC(1);
  Pass(20);
  EXPECT_LT(glm::distance(statue.object.Position(), still), 0.01f);
  for (int second = 0; second < 60; ++second) {
    Pass(1);
    const Vec3 at = walker.object.Position();
    // The first eleven samples are skipped to give the walker time to return. After that the edges
    // at -2 and 2 get 0.6 units of slack, as it may cross one before it turns back.
    if (second > 10) {
      EXPECT_GE(at.x, -2.6f);
      EXPECT_LE(at.x, 2.6f);
    }
  }
}

TEST_F(TownsfolkTest, AnNpcOverNoGroundDropsAUnitAFrameWhateverTheFramesLength) {
  Spawn();
  Player().object.SetPosition({0, 0, -48});
  NPCInfomations file;
  file.infomations = {Record("Jumper", {0, 5, -55}, std::nullopt)};  // Beyond the floor's edge.
  manager->TakeFile(file, "seoul");
  // A single frame, because the fall begins as soon as the NPC is there and nothing below would
  // stop it.
  Step();
  ASSERT_TRUE(Npc("Jumper"));
  VornDynamicNPC& jumper = *Npc("Jumper");
  const float start = jumper.object.Position().y;
  EXPECT_LE(start, 0) << "placed at height 0 whatever its record says";
  Step();
  EXPECT_NEAR(jumper.object.Position().y, start - 1, 0.01f);
  // A fall reckoned in units per second would be longer in this frame than in an ordinary one; the
  // drop expected is still one unit.
  Runtime::Step(0.3f);  // One long frame.
  EXPECT_NEAR(jumper.object.Position().y, start - 2, 0.01f);
}

TEST_F(TownsfolkTest, TheDialogueFileFillsInTheUsersNameAndMeshesAreMergedOnRequest) {
  manager->TakeDialog({"{0}님 반가워요", "{1} {0}", "평범한 말"}, "Mina");
  EXPECT_THAT(manager->dialog, testing::ElementsAre("Mina님 반가워요", "명동 Mina", "평범한 말"));
  // Which line is drawn is left open, so each draw just has to be one of the filled-in lines.
  EXPECT_THAT((std::vector<std::string>{manager->GetDialog(), manager->GetDialog(), manager->GetDialog()}),
              testing::Each(testing::AnyOfArray(manager->dialog)));
  Spawn();
  NPCInfomations file;
  file.infomations = {Record("Haneul", {0, 0, 5}, std::nullopt)};
  manager->TakeFile(file, "seoul");
  Step(3);
  manager->CombineMeshAllNPC();
  EXPECT_TRUE(Npc("Haneul")->customizer->resultMergeObject);
  EXPECT_EQ(Npc("Haneul")->MakeInfomation().name, "Haneul");
}

TEST_F(TownsfolkTest, AnNpcMadeStraightFromARecordWearsItAsOneSetUpByInit) {
  NPCInfomation record = Record("Sora", {3, 5, -2}, std::vector<float>{0, 1, 0, 1});
  record.costume = static_cast<int>(CharacterTypes::eWomanA);
  record.Parts = {1, 1, 1, 1, 1};
  const Ref<Object> byInit = Instantiate(*Templates::Find("NPC/Body"));
  const Ref<Object> byRecord = Instantiate(*Templates::Find("NPC/Body"));
  auto& initialised = byInit->Add<VornStaticNPC>();
  initialised.Init(record);
  auto& made = byRecord->Add<VornStaticNPC>(record, byRecord->Get<Customizer>(),
                                            byRecord->GetInChildren<Label>(Hidden::Include));

  // Checked before the dumps are compared, since two NPCs that had both lost their parts would
  // also dump alike.
  ASSERT_EQ(initialised.MakeInfomation().Parts, record.Parts);
  EXPECT_EQ(DumpJson(made.MakeInfomation()), DumpJson(initialised.MakeInfomation()));
  EXPECT_EQ(made.NPCName->text, "Sora");
  EXPECT_EQ(made.StartPoint, Vec3(3, 0, -2));
  // The record has both an area and a greeting; an NPC of the static kind takes over neither.
  EXPECT_FALSE(made.moveArea);
  EXPECT_TRUE(made.dialogue.empty());
  // Without a body or label it still knows where it stands and what it wears.
  const auto& bare = Object::Create("Bare").Add<VornStaticNPC>(record);
  EXPECT_EQ(bare.MakeInfomation().costume, record.costume);
  EXPECT_EQ(bare.StartPoint, Vec3(3, 0, -2));
}

}  // namespace
}  // namespace vorn
