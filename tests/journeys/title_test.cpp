/*
 * Drives the title screen and its account pages: sign-up, login by password or provider, profile
 * changes, deletion, the update notice and the language switch. Tests run text scripts in a
 * launched game and then look at the screen or the log. Some make their account beforehand in a
 * separate short-lived game, so that the title is tested against an account that exists. What a
 * form holds carries over between scripts, and several steps depend on that, typing just what has
 * to change. Where private data was typed, the log is searched for it afterwards.
 */
#include <gmock/gmock.h>

#include "game.h"
#include "support/recording_listener.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// Seeing this text is the proof that a login went through. Some scripts below spell it out
// themselves, so a change of wording has to be made there too.
constexpr const char* kHome = "Where to today?";

// Tests combine these helpers with raw scripts; a script made by Erase can be joined to one with
// plus.
class TitleJourney : public Journey {
 protected:
  /// A player of the seeded kind, made without the title.
  void Register(const std::string& email, const std::string& password) {
    // The game is a temporary and is gone at the end of this statement, before the test launches
    // its own.
    Launch("seed", {"--fast"}).Do(fmt::format("signin {} {}", email, password));
  }

  static void LogIn(Game& game, const std::string& email, const std::string& password) {
    // Starts from the title. The first "Log in" opens the form and the second one sends it; the
    // helper returns with the home screen showing.
    game.Do(fmt::format(R"(
      tap "Log in"
      tap Email
      type {}
      tap Password
      type {}
      tap "Log in"
      expect "{}" 20)",
                        email, password, kHome));
  }

  /// The log is for developers: it holds no address, phone number or password of a player.
  static void ExpectLogWithout(const Game& game, std::initializer_list<std::string_view> secrets) {
    const std::string log = game.LogText();
    for (const std::string_view secret : secrets) {
      // Goes on after a hit, so each occurrence is reported with its own line. A secret must not
      // be empty, as that would be found at every position.
      for (size_t at = log.find(secret); at != std::string::npos; at = log.find(secret, at + 1)) {
        // If the secret is on the log's first line, rfind gives npos, and npos + 1 wraps round to
        // 0, which is the start of the log. On a last line without a newline the length below
        // becomes huge, and substr cuts it off at the end.
        const size_t start = log.rfind('\n', at) + 1;
        ADD_FAILURE() << secret << " in the log: " << log.substr(start, log.find('\n', at) - start);
      }
    }
  }

  /// Deletes what a field holds, from its end.
  static std::string Erase(std::string_view field, size_t letters) {
    // Begins and ends with a newline, so it can follow a raw script that ends without one and be
    // followed by further steps.
    std::string steps = fmt::format("\ntap \"{}\"\n", field);
    // May be more than the field holds: a caller that does not know the length passes a generous
    // number, such as 20 for a username.
    for (size_t i = 0; i < letters; ++i) steps += "key Backspace\n";
    return steps;
  }
};

TEST_F(TitleJourney, ANewcomerSignsUpLogsInAndIsRememberedAfterARestart) {
  // Takes the .com address, so that the first email check below meets one in use.
  Register("mina@example.com", "password123");
  {
    // The inner block closes this game before one with the same name is launched again, which
    // makes the second launch a restart.
    Game game = Launch("a", {"--fast"});
    game.Do(R"(
      tap "Sign up"
      expect "Create your account"
      tap Email
      type mina@example.com
      tap "Check Email"
      expect "This email is already in use.")");
    game.Do(Erase("Email", 3) + R"(
      type org
      tap "Check Email"
      expect "This email is available."
      tap Password
      type secret123
      tap "Repeat password"
      type secret124
      key Tab
      expect "Password does not match."
      tap "Repeat password"
      key Backspace
      type 3
      tap Username
      type "Mina Kim"
      tap "Check Username"
      expect "Invalid username format."
      tap "I agree to the terms of service"
      tap "Sign up"
      expect "Please verify your username.")" +
            Erase("Username", 4) + R"(
      type Kim
      tap "Check Username"
      expect "This username is available."
      tap "Sign up"
      expect "Welcome aboard!"
      tap "Go to login"
      expect "Welcome back"
      type wrongpass
      tap "Log in"
      expect "Account information is incorrect.")" +
            Erase("Password", 9) + R"(
      type secret123
      tap "Remember my email"
      tap "Log in"
      expect "Where to today?" 20
      tap "My page"
      expect MinaKim)");
    ExpectLogWithout(game, {"mina@example.org", "secret123"});
  }
  Game game = Launch("a", {"--fast"});
  game.Do("tap \"Log in\"\nexpect \"Welcome back\"");
  EXPECT_TRUE(game.Shows("mina@example.org"));
  // The email field is left alone: the login works only if the remembered address is really in the
  // form. It is sent with Enter here, not with the button.
  game.Do(R"(
    tap Password
    type secret123
    key Enter
    expect "Where to today?" 20
    tap Seoul
    expect "Let's go" 60)");
}

TEST_F(TitleJourney, EachProviderSignsInAndTheBrowserCanBeLeftWithCancel) {
  // One row for each provider; the button's text also names the games launched for it.
  struct Provider {
    const char* button;
    /// The setting with the address of its sign-in page.
    const char* page;
    /// What the title says when the player gives up; nothing for most.
    const char* notice;
  };
  // Google is the one row with a notice. For the others the test demands that "Login Failed" is
  // not shown.
  const Provider providers[] = {{"Apple", "appleAuthUrl", nullptr},
                                {"Discord", "discordApi", nullptr},
                                {"Facebook", "facebookSite", nullptr},
                                {"Google", "googleAuthUrl", "Login Failed"},
                                {"Kakao", "kakaoAuthUrl", nullptr}};
  for (const Provider& provider : providers) {
    SCOPED_TRACE(provider.button);
    {
      // In its own block, so the signed-in game is closed before the one that cancels starts.
      Game game = Launch(provider.button, {"--fast"});
      game.Do(fmt::format("tap \"Log in\"\ntap {}\nexpect \"{}\" 20\ntap \"My page\"\nexpect stand-in.test",
                          provider.button, kHome));
    }
    // A page that never sends the browser back: the player gives up on it.
    Game game = Launch(provider.button + std::string("-cancel"),
                       {"--fast", fmt::format("--{}", provider.page), server.Origin() + "/nowhere"});
    // The sign-in page's address was replaced at launch, so the login stays pending until Cancel
    // ends it.
    game.Do(fmt::format(R"(
      tap "Log in"
      tap {}
      expect "Complete the login in your browser"
      tap Cancel
      gone "Complete the login in your browser")",
                        provider.button));
    if (provider.notice) {
      game.Do(fmt::format("expect \"{}\"", provider.notice));
    } else {
      EXPECT_FALSE(game.Shows("Login Failed"));
    }
    // The form is the player's again, and the next try is a whole new one.
    game.Do(
        fmt::format("tap {}\nexpect \"Complete the login in your browser\"\nkey Escape\ngone \"Complete the login\"",
                    provider.button));
    game.TakeErrors();
  }
}

TEST_F(TitleJourney, MyPageChangesPictureNicknamePhoneAndPasswordThenTheAccountIsDeleted) {
  Register("joon@example.com", "password123");
  Image picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    // Green rises with the row, up to 4 * 63 = 252, which still fits in a byte.
    for (int x = 0; x < 64; ++x) picture.At(x, y) = Color32{255, static_cast<uint8_t>(4 * y), 64, 255};
  }
  const Path file = dataFolder / "me.png";
  ASSERT_TRUE(WriteFile(file, picture.EncodePng()));

  Game game = Launch("a", {"--fast"});
  LogIn(game, "joon@example.com", "password123");
  // The picture has to be set before "Profile picture" is tapped, since it is what the device
  // hands over for that tap. The phone number is quoted because it holds a space.
  game.Do(fmt::format(R"(
    tap "My page"
    expect joon@example.com
    call Device NextPicture "{}"
    tap "Profile picture"
    expect "Picture is updated.")",
                      file.string()) +
          Erase("Username", 20) + R"(
    type Joon2
    tap "Save Username"
    expect "Username is updated."
    tap Phone
    type "+82 1055554444"
    tap "Save Phone"
    expect "Phone number is updated."
    tap "Change password"
    tap "Current password"
    type password123
    tap "New password"
    type newpass456
    tap "Repeat new password"
    type newpass456
    tap Change
    expect "Password is updated."
    tap "Delete account"
    tap "I understand that this is for good"
    tap Delete
    expect "Your account has been deleted."
    tap "Back to the start"
    expect "Walk, build and play in Seoul and Busan" 20)");
  // The account is gone, with the old password and with the new.
  for (const char* password : {"password123", "newpass456"}) {
    // Eleven Backspaces clear either password, as password123 has 11 letters and newpass456 has
    // 10. Back then returns to the title, where the next round looks for "Log in".
    game.Do(fmt::format("tap \"Log in\"\ntap Password\ntype {}\ntap \"Log in\"\nexpect \"Account information is "
                        "incorrect.\"\n",
                        password) +
            Erase("Password", 11) + "tap Back");
  }
  game.TakeErrors();
  // The phone number is searched for without its country code, so it is found with or without the
  // space after +82.
  ExpectLogWithout(game, {"joon@example.com", "1055554444", "password123", "newpass456"});
}

TEST_F(TitleJourney, AnOldBuildIsAskedToUpdateAndTheLanguageSwitches) {
  // Static files that say the newest build is 5, and that it must be had.
  RecordingListener versions;
  // Set before the launch, so the answer is ready when the game asks. Build 4 below is older than
  // 5, which brings up the notice.
  versions.Answer("/projectVersion.json", {.body = R"({"AndroidVersion":5,"AndroidVersionUpdate":true})"});
  Game game = Launch("a", {"--fast", "--streamingAssetsPath", versions.Address(), "--bundleVersionCode", "4"});
  // Language is tapped once on the title and once on the login form, so the switch must work in
  // both directions and redraw the open page.
  game.Do(R"(
    expect "A new version is out"
    tap Later
    gone "A new version is out"
    tap Language
    expect "서울과 부산을 함께 걷고, 짓고, 즐겨요"
    tap 로그인
    expect "다시 만나 반가워요"
    tap Language
    expect "Welcome back")");
}

TEST_F(TitleJourney, WhileTheServerIsDownTheLoginSaysSoAndWorksOnceItIsBack) {
  Register("hana@example.com", "password123");
  Game game = Launch("a", {"--fast"});
  // Stopped after the game has started, so it is the login that meets the dead server. If the stop
  // failed, the login could succeed and the test would mean nothing.
  ASSERT_EQ(server.Stop(), 0);
  game.Do(R"(
    tap "Log in"
    tap Email
    type hana@example.com
    tap Password
    type password123
    tap "Log in"
    expect "Account information is incorrect." 40)");
  // The form must have left its busy state, or the next tap on "Log in" could not be a fresh try.
  EXPECT_FALSE(game.Shows("Logging in"));
  game.TakeErrors();
  server.Start();
  // Nothing is typed again: the form has to have kept the address and password through the
  // failure.
  game.Do("tap \"Log in\"\nexpect \"Where to today?\" 20");
}

TEST_F(TitleJourney, TheSandboxRunsTheDormantGoogleLoginAndTheKakaoHarness) {
  Game game = Launch("a", {"--fast", "--scene", "sandbox"});
  // The harness's lines grow the card under the buttons when its page answers, which moves them: tap once they have.
  game.Do(R"(
    call Sandbox Show Logins
    expect /stand-in/kakao/oAuth 20
    tap "Log in with Google's web view"
    expect jiwoo@google.stand-in.test 20)");
  // The address shows as the web view's page answers; the sign-in itself ends a few requests later.
  game.DoUntil(
      "wait 0.1",
      [&](const std::vector<std::string>&) { return game.LogText().find("Social Login Succeed") != std::string::npos; },
      20);
  const std::string log = game.LogText();
  EXPECT_THAT(log, HasSubstr("Social Login Succeed"));
  // The harness logs where Kakao's page sent it, without the code.
  EXPECT_THAT(log, HasSubstr("/stand-in/kakao/oAuth\n"));
  // Together with the newline demanded right after the path above, this shows that the address was
  // logged without its query.
  EXPECT_THAT(log, testing::Not(HasSubstr("oAuth?code=")));
}

}  // namespace
}  // namespace vorn
