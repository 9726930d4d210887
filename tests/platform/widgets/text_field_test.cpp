/*
 * Drives text fields with SDL text, composition and key events, as an input method would, and
 * checks what is shown, stored and submitted. The fixture focuses its field with a tap and
 * collects submitted texts in sent. Other tests feed ReturnedKeys by hand, in the order presses,
 * composition, replay, to pin down which keys reach the field and when. The rest cover the hooks,
 * the length limit, the clipboard, focus and the screen keyboard.
 */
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
    // Focuses the field, without which the typed text would have nowhere to go.
    Tap("Field");
  }
  ~TextFieldTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Takes an event the whole way, from SDL's queue through the input feed to the widgets, so its
  // effect can be checked on return.
  static void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    InputFeed::PumpWindowEvents();
    FlushInput();
  }
  static void Compose(const char* text) {
    // SDL's event holds its text in a fixed array, so the copy is limited to that size.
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
  // Puts the caret before the exclamation mark, so the syllables must appear in the middle of the
  // text and not at its end.
  Hit(SDL_SCANCODE_HOME);
  // Each stage replaces the one before it, and the commit replaces the last.
  for (const char* stage : {"ㅇ", "아", "안"}) Compose(stage);
  Commit("안");
  for (const char* stage : {"ㄴ", "녀", "녕"}) Compose(stage);
  Hit(SDL_SCANCODE_BACKSPACE);  // The input method's to handle.
  EXPECT_TRUE(Shows("안녕!"));
  // The second syllable was never committed, yet Return sends it with the rest.
  Hit(SDL_SCANCODE_RETURN);
  EXPECT_EQ(sent, std::vector<std::string>{"안녕!"});
  EXPECT_FALSE(field.IsFocused());
}

/// A Korean input method commits the syllable at any key that is no letter and hands that key back to be replayed.
TEST_F(TextFieldTest, KeysHandedBackByTheInputMethodArriveOnceAndLettersOfASyllableNever) {
  struct Frame {
    std::vector<WindowKeyPress> presses;
    bool answeredBySdl = false;  ///< With no input method, SDL answers each press itself.
    const char* commit = nullptr;
    const char* composition = nullptr;  ///< Unchanged if null.
    const char* shown;
  };
  const WindowKeyPress kBackspace{Key::Backspace};
  // In each row the commit and the composition follow the presses, and the replay comes last. In
  // the third row the syllable is committed, the composition empties, and the comma then returns
  // behind it. The first Backspace only empties the composition, so it is not replayed; the second
  // changes nothing there, so it returns and deletes the comma.
  const Frame frames[] = {
      {{{Key::D, "d"}}, false, nullptr, "ㅇ", "ㅇ"},
      {{{Key::K, "k"}}, false, nullptr, "아", "아"},
      {{{std::nullopt, ","}}, false, "아", "", "아,"},
      {{{Key::S, "s"}}, false, nullptr, "ㄴ", "아,ㄴ"},
      {{kBackspace}, false, nullptr, "", "아,"},
      {{kBackspace}, false, nullptr, nullptr, "아"},
      {{{Key::K, "k"}}, true, "k", nullptr, "아k"},
      {{{Key::D, "d"}, {Key::K, "k"}}, false, nullptr, "아", "아k아"},
      {{{Key::Digit1, "1"}, {Key::Space, " "}, {Key::Q, "q"}}, false, "아", "ㅂ", "아k아1 ㅂ"},
      {{{Key::Space, " "}}, false, nullptr, nullptr, "아k아1 ㅂ"},  // A conversion, say.
  };
  // Remembers presses until Replay. Those that SDL answered, or that went into the composition,
  // must not arrive a second time: in the row with three presses, 1 and the space come back but q
  // has become the new syllable.
  ReturnedKeys returned;
  for (const Frame& frame : frames) {
    for (const WindowKeyPress& press : frame.presses) {
      returned.Pressed(press);
      if (frame.answeredBySdl) returned.Answered(true);
    }
    if (frame.commit) Commit(frame.commit);
    if (frame.composition) {
      Compose(frame.composition);
      returned.Composed(frame.composition);
    }
    returned.Replay();
    FlushInput();
    EXPECT_EQ(field.Text(), frame.shown) << frame.presses[0].text;
  }
  // Control ends the syllable and comes back as well, and so does the shortcut after it.
  returned.Pressed({Key::LeftControl});
  Commit("ㅂ");
  Compose("");
  returned.Composed("");
  // Replay hands modifier changes to its caller, here the held Control.
  const std::vector<ModifierChange> changes = returned.Replay();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].key, Key::LeftControl);
  // With Control held, A selects everything. Control is then released, so the Backspace after it
  // deletes the selection and not just one character.
  returned.Pressed({Key::A});
  returned.Replay();
  FlushInput();
  returned.Pressed({Key::LeftControl, "", false});
  returned.Pressed(kBackspace);
  returned.Replay();
  FlushInput();
  EXPECT_EQ(field.Text(), "");

  // The syllable's last letter and Enter in one frame.
  returned.Pressed({Key::K, "k"});
  // Enter must wait for the commit, or the text would be sent without its last syllable. The k
  // went into that syllable and must not be typed as well.
  returned.Pressed({Key::Enter});
  Compose("바");
  Commit("바");
  Compose("");
  returned.Composed("");
  returned.Replay();
  FlushInput();
  EXPECT_EQ(sent, std::vector<std::string>{"바"});
}

/// Another kind keeps no key: SDL types the comma itself, before the method commits the syllable that the comma ended.
TEST_F(TextFieldTest, TextTypedAsASyllableEndsComesAfterTheSyllable) {
  ReturnedKeys returned;
  Compose("녕");
  returned.Composed("녕");
  returned.Replay();
  for (const char* typed : {",", " "}) {
    returned.Pressed({std::nullopt, typed});
    returned.Answered(true);
    // While a syllable is open, text that SDL has already typed is held back, to be replayed in
    // order after the commit.
    EXPECT_TRUE(returned.Holds(typed));
  }
  Commit("녕");
  Compose("");
  returned.Composed("");
  returned.Replay();
  FlushInput();
  EXPECT_EQ(field.Text(), "녕, ");

  returned.Pressed({Key::A, "a"});
  returned.Answered(true);
  // No composition is open any more, so nothing has to wait.
  EXPECT_FALSE(returned.Holds("a"));
}

TEST_F(TextFieldTest, ALeftFieldKeepsItsSyllableAndTheNextGetsNoEcho) {
  auto& other = Panel("Other", {0, 200, 400, 100}).Add<TextField>();
  Compose("한");
  Tap("Other");
  // Leaving the field has already kept the syllable there, so this commit is an echo that must not
  // land in the newly focused field.
  Commit("한");
  EXPECT_EQ(field.Text(), "한");
  EXPECT_EQ(other.Text(), "");
  // The same syllable composed afresh must be accepted, so just the echo is dropped.
  Compose("한");
  Commit("한");
  EXPECT_EQ(other.Text(), "한");
}

/// Keeps what reaches the two hooks that a kind of field may take over.
class HookedField final : public TextField {
 public:
  std::u32string appended;
  int submits = 0;

 protected:
  // Records the character before the base class decides, so refused ones are recorded too.
  void Append(char32_t character) override {
    appended += character;
    TextField::Append(character);
  }
  void OnSubmit() override {
    ++submits;
    TextField::OnSubmit();
  }
};

TEST_F(TextFieldTest, EachCommittedCodePointGoesThroughAppendAndEnterThroughOnSubmit) {
  HookedField& hooked = Panel("Hooked", {0, 200, 400, 100}).Add<HookedField>();
  hooked.label = hooked.object.AddChild("Text").Add<Label>();
  Tap("Hooked");
  Commit("ab");
  Compose("가");
  // A syllable still being composed has not been through Append; its commit brings it there.
  EXPECT_EQ(hooked.appended, U"ab");
  Commit("가");
  Clipboard::Set("서울");
  // Pasted text takes the same way, one code point at a time.
  Press(Key::V, Key::LeftControl);
  EXPECT_EQ(hooked.appended, U"ab가서울");
  EXPECT_EQ(hooked.Text(), "ab가서울");
  Hit(SDL_SCANCODE_RETURN);
  EXPECT_EQ(hooked.submits, 1);
  EXPECT_FALSE(hooked.IsFocused());

  hooked.integerOnly = true;
  Tap("Hooked");
  Commit("1a2");
  EXPECT_EQ(hooked.appended, U"ab가서울1a2") << "a refused letter reaches the hook too";
  std::string text = hooked.Text();
  // The one a dates from the first commit, so the a typed into the integer field was refused,
  // while its 2 was kept.
  EXPECT_EQ(std::erase(text, 'a'), 1) << "and is refused there";
  EXPECT_EQ(std::erase(text, '2'), 1);
}

TEST_F(TextFieldTest, TheLimitCountsSyllablesTypedComposedOrPasted) {
  field.maxLength = 3;
  Commit("가나");
  Compose("다");
  Commit("다");
  // The three places are taken, so this syllable does not even show while it is composed.
  Compose("라");
  EXPECT_EQ(field.Text(), "가나다");
  // Replaces the whole selection. The line break becomes one space, and the limit of three then
  // cuts the text to "a b".
  Clipboard::Set("a\r\nbcd");
  Press(Key::A, Key::LeftControl);
  Press(Key::V, Key::LeftControl);
  EXPECT_EQ(field.Text(), "a b");
}

TEST_F(TextFieldTest, ASelectionIsCutButAPasswordNeverLeavesTheField) {
  Commit("서울 city");
  // Jumps to the start of the last word; Home with Shift then selects all before it, space
  // included.
  Press(Key::Left, Key::LeftControl);
  Press(Key::Home, Key::LeftShift);
  Press(Key::X, Key::LeftControl);
  EXPECT_EQ(field.Text(), "city");

  field.password = true;
  Press(Key::A, Key::LeftControl);
  Press(Key::C, Key::LeftControl);
  // Still holds the earlier cut, so copying from a password field changed nothing.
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
  // The fixture has focused its field, which would otherwise compete for the keys typed below.
  field.Unfocus();
  for (const Key key : {Key::Enter, Key::Escape}) {
    ScreenKeyboard keyboard("a");
    Type("b");
    EXPECT_EQ(keyboard.GetStatus(), ScreenKeyboard::Status::Visible);
    Press(key);
    // Cancelling keeps the typed text as well, so a caller has to look at the status.
    EXPECT_EQ(keyboard.Text(), "ab");
    EXPECT_EQ(keyboard.GetStatus(),
              key == Key::Enter ? ScreenKeyboard::Status::Done : ScreenKeyboard::Status::Canceled);
  }
}

}  // namespace
}  // namespace vorn
