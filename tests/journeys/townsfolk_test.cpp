/*
 * Walks players up to the townsfolk of Seoul and checks what they say and hand over, in English
 * and in Korean. A test places and turns the avatar by command and then pushes the stick, so that
 * the avatar walks into the area by itself. Replies are read from the screen, refusals from the
 * log, and the donuts a player owns from the server's database. The last test tries the same
 * services from the sandbox scene.
 */
#include <fmt/format.h>

#include "core/cypher_generator.h"
#include "game.h"
#include "server/store/database.h"

namespace vorn {
namespace {

using TownsfolkJourney = Journey;

/// Just in front of Seoul's donut stand, whose area begins a step north of here.
constexpr std::string_view kAtTheDonuts = "call Player Place 16.5 0 119.3\ncall Player Face 0";

// Adds up the player's units of the product whose JSON value has this Key. A sum without rows is
// NULL, which COALESCE turns into 0; the query thus yields a row even for a player who owns
// nothing, and value() has something to return.
int64_t OwnedUnits(const LocalServer& server, const std::string& userName, int productCode) {
  Database db(server.DatabaseFile());
  return db
      .First(
          "SELECT COALESCE(SUM(p.count), 0) AS units FROM properties p JOIN users u ON u._id = p.userId JOIN products "
          "pr ON pr._id = p.productId WHERE u.username = ? AND json_extract(pr.value, '$.Key') = ?",
          userName, productCode)
      .value()
      .Integer("units");
}

// Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
size_t Occurrences(const std::string& log, std::string_view text) {
  size_t count = 0;
  for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
  return count;
}

// True if one shown widget contains one of the lines. Containing is enough, since a dump line
// holds more than the text itself.
bool Says(const std::vector<std::string>& shown, std::initializer_list<std::string_view> lines) {
  return std::ranges::any_of(shown, [&](const std::string& widget) {
    return std::ranges::any_of(lines, [&](std::string_view line) { return widget.find(line) != widget.npos; });
  });
}

TEST_F(TownsfolkJourney, ANewcomerWalksIntoHaneulWhoGreetsInEnglish) {
  Game game = Launch("walker");
  game.Do(EnterSteps("walker"));
  game.Do(kSettleSteps);
  game.Do("call Player Place 14 0 115\ncall Player Face 270\nwait 1");
  // Pushes and looks in turn until a line shows, since the number of pushes needed is not fixed.
  // Any of the three lines will do, as the test does not control which one is said.
  game.DoUntil("stick 0 1 0.3\ndump", [](const std::vector<std::string>& shown) {
    return Says(shown, {"Welcome to Seoul, walker!", "The bridge lights up at night.",
                        "There is a donut stand at the end of the square."});
  });
  game.Shot("haneul_en");
}

TEST_F(TownsfolkJourney, HaneulGreetsAKoreanGameInKorean) {
  Game game = Launch("geuru", {"--language", "ko"});
  game.Do(EnterSteps("geuru"));
  game.Do(kSettleStepsKo);
  game.Do("call Player Place 14 0 115\ncall Player Face 270\nwait 1");
  game.DoUntil("stick 0 1 0.3\ndump", [](const std::vector<std::string>& shown) {
    return Says(shown,
                {"서울에 온 걸 환영해요, geuru님!", "밤에는 다리에 불이 켜져요.", "광장 끝에 도넛 가게가 있어요."});
  });
  // Rules out an English greeting beside the Korean one.
  EXPECT_FALSE(game.Shows("Welcome to Seoul"));
  game.Shot("haneul_ko");
}

TEST_F(TownsfolkJourney, TheDonutVendorGreetsAndHandsOverTheStrawberryDonutInKorean) {
  Game game = Launch("mina", {"--language", "ko"});
  game.Do(EnterSteps("mina"));
  game.Do(kSettleStepsKo);
  game.Do(kAtTheDonuts);
  game.Do("stick 0 1 0.3\nexpect \"어떤 맛을 원하세요?\" 30");
  game.Shot("donut_greeting_ko");
  game.Do("tap ChatInput\ntype 딸기 도넛 주세요\nkey Enter\nexpect \"딸기맛 도넛을 획득하였습니다\" 30");
  game.Shot("donut_popup_ko");
  // Exactly 1: the popup alone would not show that the server stored the donut, or that it did so
  // once.
  EXPECT_EQ(OwnedUnits(server, "mina", 300023), 1);
}

TEST_F(TownsfolkJourney, AnEnglishOrderGivesTheStrawberryDonut) {
  Game game = Launch("ann");
  game.Do(EnterSteps("ann"));
  game.Do(kSettleSteps);
  game.Do(kAtTheDonuts);
  game.Do("stick 0 1 0.3\nexpect \"Which flavour would you like?\" 30");
  game.Shot("donut_greeting_en");
  game.Do("tap ChatInput\ntype strawberry donut please\nkey Enter\nexpect \"You got the strawberry donut\" 30");
  game.Shot("donut_popup_en");
  // The same product as for the Korean order: the language changes the words but not the item.
  EXPECT_EQ(OwnedUnits(server, "ann", 300023), 1);
}

TEST_F(TownsfolkJourney, AWrongKeyIsRefusedAndTheNextLineIsSentAgain) {
  Game game = Launch("bob", {"--textServiceKey", CypherGenerator::Encrypt256("sk-not-the-key")});
  game.Do(EnterSteps("bob"));
  game.Do(kSettleSteps);
  game.Do(kAtTheDonuts);
  // Reads the log anew on each call, so it can be used as a condition to wait on.
  const auto refusals = [&] { return Occurrences(game.LogText(), "Incorrect API key"); };
  // The game's own account of whether it still waits, taken fresh each time.
  const auto waiting = [&] {
    constexpr std::string_view kReport = "Waiting for a vendor: ";
    const auto reports = [&] { return Occurrences(game.LogText(), kReport); };
    const auto before = reports();
    // Counts the reports before asking and repeats the command until there is one more, so an
    // older report is not taken for the answer.
    game.DoUntil("call Townsfolk Waiting", [&](const auto&) { return reports() > before; });
    const std::string log = game.LogText();
    const size_t last = log.rfind(kReport);
    // Cuts out the newest report, from its first word to the end of its line.
    return log.substr(last, log.find('\n', last) - last);
  };
  // Arriving at the stand already causes a request, so the first refusal comes before anything is
  // typed.
  game.DoUntil("stick 0 1 0.2\nwait 0.5", [&](const auto&) { return refusals() == 1; });
  EXPECT_EQ(waiting(), "Waiting for a vendor: no; waiting bubbles shown: 0");
  game.Do("tap ChatInput\ntype strawberry donut please\nkey Enter");
  // A second refusal shows that the typed line was sent: the first one did not leave the game
  // stuck waiting.
  game.DoUntil("wait 0.5", [&](const auto&) { return refusals() == 2; });
  EXPECT_EQ(waiting(), "Waiting for a vendor: no; waiting bubbles shown: 0");
  EXPECT_FALSE(game.Shows("You got"));
  EXPECT_EQ(OwnedUnits(server, "bob", 300023), 0);
}

TEST_F(TownsfolkJourney, TheSandboxAsksTheCompletionModelAndPicksADialogueLine) {
  Game game = Launch("sandbox", {"--scene", "sandbox", "--fast"});
  game.Do(R"(
    call Sandbox Show Townsfolk
    wait 2
    tap Completion
    expect "Here is your strawberry donut." 20
    tap Dialogue
    wait 1)");
  // One of several lines is picked, so a piece of any of the three is accepted. The last two are
  // fragments, which leaves out the part before them.
  EXPECT_TRUE(game.Shows("평범한 인사") || game.Shows("님, 안녕하세요!") || game.Shows("에도 놀러 오세요."));
  game.Do("tap GET\nexpect \"projectVersion.json:\" 20");
  game.Shot("townsfolk_exhibit_en");
}

}  // namespace
}  // namespace vorn
