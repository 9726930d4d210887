/*
 * Checks how the room manager enters a zone's room, what it tells the player when that fails, and
 * what it reports as others come and go. Refusals are raised directly on the room signals or
 * caused by a room that is really full. Guests join through the test's own service, and dropping
 * one from the list is how it leaves. The order of joining matters throughout, as the first one in
 * is the room's master.
 */
#include "city_room_test.h"
#include "multiplayer/channel.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RelmoManagerTest = CityRoomTest;

TEST_F(RelmoManagerTest, EachRefusalHasItsNoticeAndOnlyANameOrRoomTakenTriesTheNext) {
  struct Case {
    bool whileCreating;
    int32_t code;
    const char* title;  ///< Empty for no notice.
    const char* message;
    bool triesTheNext;
  };
  const Case cases[] = {
      {false, 32765, "ERROR!", "The server is full.", true},
      {false, 32764, "SERVER ERROR!", "The server is currently closed.", false},
      {false, 32758, "SERVER ERROR!", "The server cannot be found.", false},
      {false, 32746, "DUPLICATE SESSION!", "This account is already logged in.", false},
      {false, 7, "CONNECTION ERROR!", "The server connection has been lost.", false},
      {true, 32766, "", "", true},
      // The service refused to make the room for some other reason: the player is told, and not left loading.
      {true, -2, "CONNECTION ERROR!", "The server connection has been lost.", false},
  };
  for (const Case& refusal : cases) {
    SCOPED_TRACE(refusal.code);
    // A new city for each case sets the room number back to 0 and clears the notice of the case
    // before.
    Reset();
    AddRoom();
    (refusal.whileCreating ? Rooms::onCreateFailed : Rooms::onJoinFailed)(JoinError{refusal.code}, "why");
    Step();
    EXPECT_EQ(relmo->RoomNum, refusal.triesTheNext ? 1 : 0);
    // A case without a notice has nothing to close and no title to wait for, so it ends here.
    if (*refusal.title == 0) {
      EXPECT_FALSE(Shows("ERROR!"));
      continue;
    }
    EXPECT_TRUE(Shows(refusal.title));
    EXPECT_TRUE(Shows(refusal.message));
    EXPECT_TRUE(Shows(fmt::format("Error code - {}", refusal.code)));
    Tap("Close");
    // Unless another room is on its way, the loading screen gives way to the title.
    ASSERT_TRUE(StepUntil([&] { return IsAtTheTitle() || refusal.triesTheNext; }));
    // A few more frames give a wrongly started change to the title time to show in the cases that
    // try the next room.
    Step(3);
    EXPECT_EQ(IsAtTheTitle(), !refusal.triesTheNext);
    TakeErrors();
  }
}

TEST_F(RelmoManagerTest, AFullRoomLeadsToTheNextAndALaterJoinChangesNothing) {
  // With room for one player, Ann fills "z104-0". The game is refused with 32765, raises its room
  // number from 0 to 1 and lands in "z104-1".
  Guest("ann", {"z104-0", {.maxPlayers = 1}});
  int joins = 0;
  relmo->onJoined.Connect(*this, [&] { ++joins; });
  Enter();
  EXPECT_EQ(Rooms::RoomName(), "z104-1");
  EXPECT_TRUE(Shows("Error code - 32765"));
  EXPECT_TRUE(relmo->isConnecting);
  // A second join is raised by hand. It is logged, but the manager's own onJoined stays at one
  // call.
  Rooms::onJoined();
  Step();
  EXPECT_EQ(joins, 1);
  EXPECT_TRUE(Logged("OnJoinedRoom:False") && Logged("OnJoinedRoom:True"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnJoinRoomFailed:32765")));
}

TEST_F(RelmoManagerTest, ComingAndGoingIsNoticedAndOnlyTheMasterHearsOfALeaver) {
  Language::Set(Language::kEnglish);
  Guest("ann");
  Enter();
  std::vector<std::string> notices;
  int masterHeard = 0;
  // Connected after entering, so the notices start with Bob and leave out Ann and this player.
  relmo->onChatNotice.Connect(*this, [&](const std::string& line) { notices.push_back(line); });
  relmo->OnLeftRoomAction.Connect(*this, [&] { ++masterHeard; });

  guests.emplace_back(RoomGuest::Ticket{.port = service.Port(), .userId = "bob", .join = {"z104-0"}});
  ASSERT_TRUE(Await([&] { return Rooms::Players().size() == 3; }));
  // Ann is still the master when Bob goes, so this player's OnLeftRoomAction stays silent. It
  // fires when Ann goes, because by then the role has passed on.
  guests.pop_back();
  ASSERT_TRUE(Await([&] { return Rooms::Players().size() == 2; }));
  EXPECT_EQ(masterHeard, 0);
  guests.clear();
  ASSERT_TRUE(Await([&] { return Rooms::Players().size() == 1; }));
  EXPECT_EQ(masterHeard, 1);
  // The leave notices are Korean in every language.
  EXPECT_THAT(notices,
              ElementsAre("system : bob has entered the room.", "system : There are currently 3 players in the room.",
                          "system : bob님이 퇴장하였습니다.", "system : 현재 2의 플레이어가 있습니다.",
                          "system : ann님이 퇴장하였습니다.", "system : 현재 1의 플레이어가 있습니다."));
}

TEST_F(RelmoManagerTest, TheChannelLabelKeepsTheRoomsNameAndHeadCount) {
  Guest("ann");
  Enter();
  const Ref label = Object::Create("Channel").Add<Label>();
  auto& channel = Make<Channel>([&](Channel& made) { made.text = label; });
  // The label is already right when Make returns: it takes the name and the count from the room as
  // it stands, without waiting for someone to come or go.
  EXPECT_EQ(label->text, "z104-0 월드에 2명 접속중 ");
  guests.emplace_back(RoomGuest::Ticket{.port = service.Port(), .userId = "bob", .join = {"z104-0"}});
  ASSERT_TRUE(Await([&] { return channel.Player == 3; }));
  EXPECT_EQ(label->text, "z104-0 월드에 3명 접속중 ");
  // Both guests go at once, so the count has to come down from 3 to 1.
  guests.clear();
  ASSERT_TRUE(Await([&] { return channel.Player == 1; }));
  EXPECT_EQ(channel.CurrentRoom, "z104-0");
}

TEST_F(RelmoManagerTest, TheNoticesFollowTheLanguage) {
  Language::Set(Language::kKorean);
  // The title stays English in Korean too; the message is what changes.
  EXPECT_EQ(RelmoManager::ERROR_MESSAGE(RelmoManager::kDuplicateSession),
            (RelmoManager::NoticeTexts{"DUPLICATE SESSION!",
                                       "이미 로그인한 계정입니다.\n스페이스에는 계정당 한 번만 입장가능합니다.", ""}));
  Language::Set(Language::kEnglish);
  EXPECT_EQ(RelmoManager::ERROR_MESSAGE(RelmoManager::kServerFull)[1], "The server is full.\nPlease try again later.");
}

TEST_F(RelmoManagerTest, OnlyTheRegisteredManagerLetsGoOfTheConnection) {
  Enter();
  // A second manager removes itself within a frame. Its going must not close the connection that
  // the first one holds; destroying the first does.
  const Ref second = Object::Create("RelmoManager").Add<RelmoManager>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Rooms::InRoom());
  relmo->object.Destroy();
  Step();
  EXPECT_FALSE(Rooms::IsConnected());
}

}  // namespace
}  // namespace vorn
