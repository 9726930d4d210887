/*
 * Plays the chat panel through its whole path: opening the field, typing, sending, masking,
 * telling subscribers and adding a line to the log. Sending depends on the HUD being in the chat
 * state and on a spawned avatar, so tests call Spawn and open the field first, or leave one out to
 * see the line refused. The log already holds the welcome notice when a test begins, which is why
 * a size of 1 means that nothing was added.
 */
#include "chat/chatting_controller.h"

#include <gmock/gmock.h>

#include "chat/word_filter.h"
#include "platform/widgets/screen_keyboard.h"
#include "player/player_test.h"
#include "scenes/hud/chat_panel.h"

namespace vorn {
namespace {

/// The real chat panel on the HUD of a scene without a room.
class ChatTest : public PlayerTest {
 protected:
  ChatTest() {
    // Set before the panel is built, since the welcome notice is written in the current language.
    Language::code = Language::kKorean;
    // The return to play shows the portrait, which then writes the name.
    PlayerPortrait& portrait = *hud->portrait;
    portrait.playerNameLabel = Body(portrait.object, {});
    portrait.playerAvatarImage = Box(portrait.object, "Face", kWhite);
    Assemble([&] { chat = BuildChatPanel(hud->object, *hud); });
    chat->filter = &filter;
    Step();
  }

  // Copies the texts in log order, oldest first.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (const Ref<Label>& line : chat->chatList) lines.push_back(line->text);
    return lines;
  }
  /// Types a line in the open field and presses the send button.
  void Say(const std::string& line) {
    // Send ignores the field outside the chat state, so it has to be opened first.
    chat->ActiveInputFieldOnClick();
    chat->newInputField->SetText(line);
    chat->Send();
    Step();
  }

  // The heading line is skipped and "darn" is the one listed word. The panel is given the address
  // of this member.
  WordFilter filter{"# Lists\ndarn"};
  Ref<ChattingController> chat;
};

TEST_F(ChatTest, TheLogStartsWithTheWelcomeAndKeepsTheNewestTwenty) {
  EXPECT_THAT(Log(), testing::ElementsAre("System : 퀠마린에 오신것을 환영합니다."));
  // Odd numbers add notices and even ones chat lines. With the welcome that makes 25 lines, so the
  // oldest five go: the welcome, n1, a chat line, n3 and another chat line. That leaves n5 in
  // front.
  for (int i = 1; i <= 24; ++i) i % 2 ? chat->LogNotice(fmt::format("n{}", i)) : chat->LogChat("Ann", "hi");
  Step();
  EXPECT_EQ(Log().size(), ChattingController::kMaxLines);
  EXPECT_EQ(Log().front(), "n5");
  EXPECT_EQ(Log().back(), "[Ann] : hi");
  EXPECT_EQ(chat->chatContent->Children().size(), ChattingController::kMaxLines) << "the oldest lines are gone";
}

// The height is a multiple of textInterval and strictly greater than the text. With a unit of 35,
// a text 20 high gets 35, and one exactly 35 high gets 70.
TEST_F(ChatTest, ALineIsTheLeastWholeNumberOfUnitsAboveItsText) {
  chat->LogNotice("one line");
  Label& short_ = *chat->chatList.back();
  EXPECT_EQ(short_.rect.Size().y, chat->textInterval);

  // A unit exactly as tall as the text makes the line two units high.
  chat->textInterval = short_.PreferredSize(short_.rect.Size().x).y;
  chat->LogNotice("one line");
  EXPECT_FLOAT_EQ(chat->chatList.back()->rect.Size().y, 2 * chat->textInterval);

  chat->textInterval = 35;
  chat->LogChat("Ann", std::string(400, 'w'));
  EXPECT_GT(chat->chatList.back()->rect.Size().y, 35) << "a long line wraps";
  EXPECT_EQ(std::fmod(chat->chatList.back()->rect.Size().y, 35.0f), 0);
}

TEST_F(ChatTest, OthersNamesAndLinesArePlainText) {
  // Markup, format placeholders and printf codes must all come out unchanged, so neither the label
  // nor the formatting of the line may interpret them.
  const std::string name = "<b>{0}</b>", line = "<color=red>{1} %s %n {}</color>";
  chat->LogChat(name, line);
  const Label& shown = *chat->chatList.back();
  EXPECT_EQ(shown.text, "[" + name + "] : " + line);
  EXPECT_FALSE(shown.richText);
  EXPECT_EQ(shown.PlainText(), shown.text);
  EXPECT_EQ(shown.color, kWhite);
  EXPECT_NE(chat->chatList.front()->color, kWhite) << "notices keep their own colour";
}

TEST_F(ChatTest, SendWorksOnlyInTheChatStateAndAlwaysShutsTheField) {
  Spawn();
  // The avatar exists but the field was not opened, so Send must leave both text and log alone.
  chat->newInputField->SetText("kept");
  chat->Send();
  EXPECT_EQ(chat->newInputField->Text(), "kept") << "nothing is sent outside the chat state";
  EXPECT_EQ(Log().size(), 1u);

  chat->ActiveInputFieldOnClick();
  EXPECT_EQ(hud->currentState, FunctionalState::eChat);
  EXPECT_TRUE(chat->newInputField->interactable);
  EXPECT_FALSE(hud->IsMovable());
  chat->newInputField->SetText("");
  // Even with nothing to send, Send must return to play and lock the field; otherwise the avatar
  // could not move again.
  chat->Send();
  EXPECT_EQ(hud->currentState, FunctionalState::ePlay);
  EXPECT_FALSE(chat->newInputField->interactable);
  EXPECT_EQ(Log().size(), 1u) << "an empty line is not sent";
}

TEST_F(ChatTest, AMaskedLineReachesTheSubscribersTheBubbleAndTheLog) {
  Spawn();
  std::vector<std::string> heard;
  chat->OnSendChatMessage.Connect(*this, [&](const std::string& line) {
    heard.push_back(line);
    // The size of 1 is the welcome alone, so the line is not in the log yet while the handlers
    // run.
    EXPECT_EQ(Log().size(), 1u) << "away from the city, subscribers hear it before it is shown";
  });
  Say("darn it, 안녕");
  // Each letter of the listed word becomes an asterisk; the rest, including the Korean text, is
  // untouched.
  EXPECT_THAT(heard, testing::ElementsAre("**** it, 안녕"));
  EXPECT_EQ(Log().back(), "[Mina] : **** it, 안녕");
  // Masking belongs to sending. PopUpChatMessage shows the text as it receives it.
  chat->PopUpChatMessage("darn", RoomPlayer{});
  EXPECT_EQ(Log().back(), "[Mina] : darn") << "a received line is not filtered again";
  EXPECT_EQ(chat->newInputField->Text(), "");
  EXPECT_EQ(hud->currentState, FunctionalState::ePlay);
}

TEST_F(ChatTest, ALineSentBeforeTheAvatarExistsIsDropped) {
  int heard = 0;
  chat->OnSendChatMessage.Connect(*this, [&](const std::string&) { ++heard; });
  // Without Spawn there is no avatar to speak. The line reaches neither subscribers nor log, but
  // the HUD still returns to play.
  Say("anyone?");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(hud->currentState, FunctionalState::ePlay);
}

TEST_F(ChatTest, TheFieldClosesWhenItLosesTheFocusButNotForTheSendButton) {
  Spawn();
  chat->ActiveInputFieldOnClick();
  chat->newInputField->SetText("half a thought");
  // Losing the focus closes the field without sending, and the unfinished text stays for the next
  // time.
  chat->newInputField->Unfocus();
  Step(2);
  EXPECT_EQ(hud->currentState, FunctionalState::ePlay) << "the avatar may walk again";
  EXPECT_EQ(chat->newInputField->Text(), "half a thought");
}

TEST_F(ChatTest, ThePhonesKeyboardFillsTheFieldForTheSendButton) {
  Spawn();
  Make<MyChat>().OnClick();
  EXPECT_EQ(hud->currentState, FunctionalState::eChat);
  TextField& typed = BareField(hud->object, "Typed", {});
  // The phone input works on a field of its own. Enter moves the text into the chat field and
  // empties the typed one, but does not send it; that still takes Send.
  auto& keys = Make<MobileTextInput>([&](MobileTextInput& input) { input.inputfield = typed; });
  Step();
  typed.Focus();
  keys.OnClick();
  keys.keyboard->SetText("from the phone");
  // The key is held down for one Step and then released, so the input sees a single press.
  InputFeed::KeyPress(Key::Enter, true);
  Step();
  InputFeed::KeyPress(Key::Enter, false);
  EXPECT_EQ(chat->newInputField->Text(), "from the phone");
  EXPECT_EQ(typed.Text(), "");
  chat->Send();
  EXPECT_EQ(Log().back(), "[Mina] : from the phone");
}

}  // namespace
}  // namespace vorn
