#include "platform/widgets/text_field.h"

#include <SDL.h>

#include "platform/input/returned_keys.h"
#include "platform/widgets/screen_keyboard.h"
#include "widget_test.h"

namespace vorn {
namespace {

/// Types as an input method does: through SDL's own events.
class TextFieldTest : public WidgetTest {
 protected:
  TextFieldTest() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    field.label = field.object.AddChild("Text").Add<Label>();
    field.onSubmit.Connect(*this, [this](const std::string& text) { sent.push_back(text); });
    Tap("Field");
  }
  ~TextFieldTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    InputFeed::PumpWindowEvents();
    FlushInput();
  }
  static void Compose(const char* text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    SDL_strlcpy(event.edit.text, text, sizeof event.edit.text);
    Send(event);
  }
  static void Commit(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    Send(event);
  }
  static void Hit(SDL_Scancode code) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) Send({.key = {.type = type, .keysym = {.scancode = code}}});
  }

  TextField& field = Panel("Field", {0, 0, 400, 100}).Add<TextField>();
  std::vector<std::string> sent;
};

TEST_F(TextFieldTest, TheSyllableBeingComposedShowsInPlaceAndIsSent) {
  Commit("!");
  Hit(SDL_SCANCODE_HOME);
  for (const char* stage : {"ㅇ", "아", "안"}) Compose(stage);
  Commit("안");
  for (const char* stage : {"ㄴ", "녀", "녕"}) Compose(stage);
  Hit(SDL_SCANCODE_BACKSPACE);  // The input method's to handle.
  EXPECT_TRUE(Shows("안녕!"));
  Hit(SDL_SCANCODE_RETURN);
  EXPECT_EQ(sent, std::vector<std::string>{"안녕!"});
  EXPECT_FALSE(field.IsFocused());
}

/// A Korean input method commits the syllable at any key that is no letter and hands that key back to be replayed.
TEST_F(TextFieldTest, KeysHandedBackByTheInputMethodArriveOnceAndLettersOfASyllableNever) {
  struct Press {
    WindowKeyPress key;
    bool answeredBySdl = false;
    const char* commit = nullptr;
    const char* composition = nullptr;  ///< Unchanged if null.
    const char* shown;
  };
  const Press presses[] = {
      {{Key::D, "d"}, false, nullptr, "ㅇ", "ㅇ"},    {{Key::K, "k"}, false, nullptr, "아", "아"},
      {{std::nullopt, ","}, false, "아", "", "아,"},  {{Key::S, "s"}, false, nullptr, "ㄴ", "아,ㄴ"},
      {{Key::Backspace}, false, nullptr, "", "아,"},  {{Key::Backspace}, false, nullptr, nullptr, "아"},
      {{Key::K, "k"}, true, "k", nullptr, "아k"},     {{Key::D, "d"}, false, nullptr, "ㅇ", "아kㅇ"},
      {{Key::Space, " "}, false, "ㅇ", "", "아kㅇ "}, {{Key::G, "g"}, false, nullptr, "ㅎ", "아kㅇ ㅎ"},
  };
  ReturnedKeys returned;
  for (const Press& press : presses) {
    returned.Pressed(press.key);
    if (press.answeredBySdl) returned.Answered();
    if (press.commit) {
      Commit(press.commit);
      returned.Committed();
    }
    if (press.composition) {
      Compose(press.composition);
      returned.Composed(press.composition);
    }
    returned.Replay();
    FlushInput();
    EXPECT_EQ(field.Text(), press.shown) << press.key.text;
  }
  // A syllable's last letter and Enter in one frame.
  returned.Pressed({Key::K, "k"});
  returned.Pressed({Key::Enter});
  Compose("하");
  returned.Composed("하");
  Commit("하");
  returned.Committed();
  Compose("");
  returned.Composed("");
  returned.Replay();
  FlushInput();
  EXPECT_EQ(sent, std::vector<std::string>{"아kㅇ 하"});
}

TEST_F(TextFieldTest, ALeftFieldKeepsItsSyllableAndTheNextGetsNoEcho) {
  auto& other = Panel("Other", {0, 200, 400, 100}).Add<TextField>();
  Compose("한");
  Tap("Other");
  Commit("한");
  EXPECT_EQ(field.Text(), "한");
  EXPECT_EQ(other.Text(), "");
  Compose("한");
  Commit("한");
  EXPECT_EQ(other.Text(), "한");
}

TEST_F(TextFieldTest, TheLimitCountsSyllablesTypedComposedOrPasted) {
  field.maxLength = 3;
  Commit("가나");
  Compose("다");
  Commit("다");
  Compose("라");
  EXPECT_EQ(field.Text(), "가나다");
  Clipboard::Set("a\r\nbcd");
  Press(Key::A, Key::LeftControl);
  Press(Key::V, Key::LeftControl);
  EXPECT_EQ(field.Text(), "a b");
}

TEST_F(TextFieldTest, ASelectionIsCutButAPasswordNeverLeavesTheField) {
  Commit("서울 city");
  Press(Key::Left, Key::LeftControl);
  Press(Key::Home, Key::LeftShift);
  Press(Key::X, Key::LeftControl);
  EXPECT_EQ(field.Text(), "city");

  field.password = true;
  Press(Key::A, Key::LeftControl);
  Press(Key::C, Key::LeftControl);
  EXPECT_EQ(Clipboard::Get(), "서울 ");
  EXPECT_EQ(FindWidget("Field")->text, "••••");
}

TEST_F(TextFieldTest, AHiddenOrDestroyedFieldGivesTheKeysBack) {
  field.object.SetActive(false);
  EXPECT_FALSE(TextEntry::IsActive());
  field.object.SetActive(true);
  field.Focus();
  EXPECT_TRUE(TextEntry::IsActive());
  field.object.DestroyNow();
  EXPECT_FALSE(TextEntry::IsActive());
}

TEST_F(TextFieldTest, TheScreenKeyboardTellsDoneFromCanceled) {
  field.Unfocus();
  for (const Key key : {Key::Enter, Key::Escape}) {
    ScreenKeyboard keyboard("a");
    Type("b");
    EXPECT_EQ(keyboard.GetStatus(), ScreenKeyboard::Status::Visible);
    Press(key);
    EXPECT_EQ(keyboard.Text(), "ab");
    EXPECT_EQ(keyboard.GetStatus(),
              key == Key::Enter ? ScreenKeyboard::Status::Done : ScreenKeyboard::Status::Canceled);
  }
}

}  // namespace
}  // namespace vorn
