/*
 * Plays through the HUD by tapping and pressing keys, and checks both what is on screen and which
 * signals go out. The tests stand in for the rest of the game by connecting listeners to the HUD,
 * the server manager and the store review, and count or record what arrives. Listeners are
 * connected before the action they watch, and `Pass` or `Step` lets time or frames go by where a
 * result isn't immediate.
 */
#include "core/game_events.h"
#include "hud_test.h"
#include "platform/device/system_prompts.h"
#include "platform/render/particles.h"
#include "platform/widgets/text_field.h"

namespace vorn {
namespace {

using Hud = HudTest;
using enum FunctionalState;

TEST_F(Hud, EachStateShowsItsOwnPartsAndTellsItsOwner) {
  Play();
  ui->chattingpannel = Object::Create("Chat");
  ui->mainUIButtonOnOffToggler = Make<MainUIButtonOnOffToggler>();
  const Ref cover = ui->mainUIButtonOnOffToggler->coverImage = Object::Create("Cover");
  std::string told;
  ui->onLandView.Connect(*this, [&](bool on) { told += on ? "+land" : "-land"; });
  ui->onShopPreview.Connect(*this, [&](bool on) { told += on ? "+shop" : "-shop"; });

  struct Case {
    FunctionalState state;
    const char* told;
    bool chat, playWidgets;
  };
  // The order of the rows matters, since each starts in the state the last one left. Asking for
  // eRealEstate twice leaves and enters it again, hence "-land+land", while going from eChat to
  // ePlay tells neither listener anything.
  for (const Case& row : {Case{eRealEstate, "+land", false, false},
                          {eRealEstate, "-land+land", false, false},
                          {eChat, "-land", true, false},
                          {ePlay, "", true, true},
                          {eShop, "+shop", false, true},
                          {ePlay, "-shop", true, true}}) {
    ui->RequestStateTransition(row.state);
    // Emptying the record here leaves each row with only the signals of its own transition.
    EXPECT_EQ(std::exchange(told, {}), row.told);
    EXPECT_EQ(ui->IsMovable(), row.state == ePlay);
    EXPECT_EQ(ui->chattingpannel->IsActive(), row.chat);
    EXPECT_EQ(cover->IsActive(), row.state != eRealEstate);
    for (const char* part : {"Joystick", "Jump", "DayNight", "Options", "Face"}) {
      EXPECT_EQ(FindWidget(part).has_value(), row.playWidgets) << part << " after " << row.told;
    }
  }
}

TEST_F(Hud, AlertsLiveTheirOwnTimes) {
  Play();
  ui->ShowAiret("Long", 5);
  ServerManager::Inst()->onAlert("Short");
  Pass(1.9f);
  EXPECT_TRUE(Shows("Short"));
  EXPECT_EQ(FindWidget("Long")->object->Get<Label>()->fontSize, 17);
  // At 2.2 seconds the server's alert is gone though it came after the long one; the long one ends
  // between 2.2 and 5.2 seconds, in keeping with the 5 it was given.
  Pass(0.3f);
  EXPECT_FALSE(Shows("Short"));
  EXPECT_TRUE(Shows("Long"));
  Pass(3);
  EXPECT_FALSE(Shows("Long"));
}

TEST_F(Hud, ANewQuestionReplacesTheOldAndOnlyYesActs) {
  Play();
  std::string done;
  const auto ask = [&](
                       std::string text, std::function<void()> then = [] {}) {
    // The text and the follow-up are captured by value because the answer comes after `ask` has
    // returned and its parameters are gone; `done` outlives the dialog and can be a reference.
    ui->ShowConfirmAlret(text, {*this, [&done, text, then] { done += text, then(); }});
  };
  ask("First?");
  // Its Yes opens another question from inside the callback, so closing the answered dialog
  // mustn't take the new one with it.
  ask("Second?", [&] { ask("Third?"); });
  EXPECT_FALSE(Shows("First?"));
  Tap("Yes");
  EXPECT_TRUE(Shows("Third?"));
  // Escape counts as a refusal: "Third?" never reaches `done`.
  Press(Key::Escape);
  EXPECT_EQ(done, "Second?");
  EXPECT_FALSE(FindWidget("Yes"));

  Object& placed = ui->InventoryInfomation("Placed", root->object, {300, 200}, {400, 300, 0});
  Pass(3);
  EXPECT_TRUE(Shows("Placed"));
  EXPECT_EQ(placed.Get<UiRect>()->Size(), Vec2(300, 200));

  ui->ShowConfirmAlret("Here?", root->object, {900, 500}, {640, 360, 0}, {*this, [&] { done = "Here?"; }});
  // A question placed at a given spot isn't replaced by an ordinary one. No answers "Elsewhere?",
  // and Yes then still finds "Here?", whose callback overwrites `done` instead of adding to it.
  ask("Elsewhere?");
  Tap("No");
  Tap("Yes");
  EXPECT_EQ(done, "Here?");

  ui->ShowTextAlret("Copy me");
  EXPECT_EQ(Object::FindOfType<TextField>()->Text(), "Copy me");
  Tap("Close");
  EXPECT_FALSE(Object::FindOfType<TextField>());
}

TEST_F(Hud, TheFirstQuitOnlyAsksForTheReview) {
  Play();
  int reviews = 0;
  StoreReview::onLaunch.Connect(*this, [&] { ++reviews; });
  Tap("Options");
  Tap("Quit the game");
  // A frame goes by first, so that a question opened with a delay of one frame would be caught
  // too.
  Step();
  EXPECT_FALSE(FindWidget("Yes"));
  Tap("Quit the game");
  EXPECT_TRUE(Shows("Do you want to quit the game?"));
  EXPECT_FALSE(Runtime::QuitRequested());
  Tap("Yes");
  EXPECT_TRUE(Runtime::QuitRequested());
  EXPECT_EQ(reviews, 1);
}

TEST_F(Hud, TheBackKeyClosesADialogBeforeItAsksToLeave) {
  Play();
  Load();
  int disconnects = 0;
  ServerManager::Inst()->onDisconnectRequested.Connect(*this, [&] { ++disconnects; });
  Tap("Options");
  Press(Key::Escape);
  EXPECT_FALSE(FindWidget("Walk"));
  EXPECT_FALSE(FindWidget("Yes"));
  Language::Set(Language::kKorean);
  // The first Escape only closed the options. The language changes before the second, so the
  // question and its Yes button must both come up in Korean.
  Press(Key::Escape);
  EXPECT_TRUE(Shows("시험 시티를 떠날까요?"));
  Tap("예");
  EXPECT_EQ(disconnects, 1);
}

TEST_F(Hud, ADeepLinkLeadsToTheTitle) {
  // An empty scene is registered under the first name, so the link has a scene with index 0 to
  // load.
  Scenes::Register(Scenes::Names().front(), [] {});
  GameEvents::onDeepLinkActivatedEvent("lumbrovanter://somewhere");
  Step(2);
  EXPECT_EQ(Scenes::CurrentIndex(), 0);
}

TEST_F(Hud, ThePlayersButtonsBearNoPlayerAndRefuseGesturesToARider) {
  Play();
  // Nothing is connected yet: both actions must get by without a listener.
  Tap("Jump");
  ui->OpenEmpathy();

  int jumps = 0, menus = 0;
  ui->onJumpPressed.Connect(*this, [&] { ++jumps; });
  ui->onOpenEmpathy.Connect(*this, [&] { ++menus; });
  Tap("Jump");
  ui->OpenEmpathy();
  // The listener answers through the reference. Until it is connected nobody claims to be riding,
  // so of the last two calls only the first opens the menu.
  ui->onAskRiding.Connect(*this, [](bool& riding) { riding = true; });
  ui->OpenEmpathy();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(Shows("You can't use it while riding."));
}

TEST_F(Hud, EffectsBoardsAndPetWindowsReachWhoeverListens) {
  Play();
  ui->PlayParticle(kEffectHit, {1, 2, 3});
  Step();
  ASSERT_FALSE(ui->particles[kEffectHit]->particles.empty());
  EXPECT_LT(glm::distance(ui->particles[kEffectHit]->particles.front().position, Vec3(1, 2, 3)), 0.2f);

  std::string sent;
  ui->onBroadcastDisplayText.Connect(*this, [&](const std::string& text) { sent += text; });
  // Without a second argument the text isn't broadcast; with 0 it is broadcast and also shown
  // here.
  ui->ElectronicDisplayText("Bus");
  ui->ElectronicDisplayText("Sold", 0);
  EXPECT_EQ(sent, "Sold");
  EXPECT_TRUE(Shows("Sold"));

  ui->ActiveElectronicDisplayer(true, "Hungry");
  const Object& running = *ui->electronicDisplayer->MoveText;
  // The text runs to the left and starts again from the right: near -90 after six seconds, beyond
  // 90 one second later.
  Pass(6);
  EXPECT_NEAR(running.LocalPosition().x, -90, 1);
  Pass(1);
  EXPECT_GT(running.LocalPosition().x, 90);

  Vec2 windowSize;
  ui->onPetNameWindow.Connect(*this,
                              [&](Object& window, PetType, auto&) { windowSize = window.Get<UiRect>()->Size(); });
  ui->ShowPetPicnicUI();
  ui->PetNameAlert = {"Naming", [](Object&) {}};
  ui->ShowPetNameUI(PetType::Dog, "dog");
  // The naming window is handed to the listener already stretched to the size of the root.
  EXPECT_EQ(windowSize, root->object.Get<UiRect>()->Size());
}

}  // namespace
}  // namespace vorn
