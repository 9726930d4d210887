#include "core/cypher_generator.h"
#include "server/api/stand_in_text_service.h"
#include "server/api_test.h"

namespace vorn {
namespace {

using StandInText = ApiTest;

constexpr std::string_view kOfferingWords[] = {"드세요",       "드릴게요", "맛있게",  "식사",    "즐거운",
                                               "드리겠습니다", "Have",     "have",    "here is", "Here is",
                                               "delicious",    "give",     "Comming", "comming"};

bool Offers(std::string_view reply) {
  return std::ranges::any_of(kOfferingWords, [&](std::string_view word) { return reply.find(word) != reply.npos; });
}

Json ChatBody(const std::string& prompt, const std::string& line) {
  return Json::Object{{"model", "gpt-3.5-turbo"},
                      {"messages", Json::Array{Json::Object{{"role", "system"}, {"content", prompt}},
                                               Json::Object{{"role", "user"}, {"content", line}}}},
                      {"max_tokens", 500},
                      {"temperature", 0.5}};
}

TEST_F(StandInText, TheKeyInTheClientFileIsTheOnlyBearerTakenOnEveryRoute) {
  const BuildSettings& settings = server.Settings();
  ASSERT_EQ(settings.textServiceUrl, server.Origin() + "/stand-in/text");
  EXPECT_EQ(settings.textServiceProxyUrl, server.Origin() + "/stand-in/text/proxy");
  const std::string key = CypherGenerator::Decrypt256(settings.textServiceKey);
  EXPECT_NE(key, "");
  Visitor holder{&server, {{"Authorization", "Bearer " + key}}};
  Visitor guesser{&server, {{"Authorization", "Bearer sk-guess"}}};
  for (const char* path : {"/stand-in/text/v1/chat/completions", "/stand-in/text/proxy"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(holder.PostJson(path, ChatBody("도넛 가게", "안녕"))["choices"].AsArray().size(), 1u);
    const Reply refused = guesser.PostJson(path, ChatBody("도넛 가게", "안녕"));
    EXPECT_EQ(refused.status, 401);
    EXPECT_TRUE(refused["error"]["message"].IsText());
    EXPECT_EQ(stranger.PostJson(path, ChatBody("도넛 가게", "안녕")).status, 401);
  }
  const Json prompt = Json::Object{{"model", "gpt-3.5-turbo-instruct"},
                                   {"prompt", "Donut stand \n User: apple please \n ChatGPT: "},
                                   {"max_tokens", 500},
                                   {"temperature", 0.5}};
  const Reply completion = holder.PostJson("/stand-in/text/v1/completions", prompt);
  EXPECT_EQ(completion["choices"].AsArray()[0]["text"].AsText(), "\n\nHere is your apple donut. Enjoy!");
  EXPECT_EQ(guesser.PostJson("/stand-in/text/v1/completions", prompt).status, 401);
  EXPECT_EQ(holder.PostJson("/stand-in/text/v1/chat/completions", Json::Object{{"messages", 3}}).status, 400);

  server.Stop();
  server.Start();
  EXPECT_EQ(CypherGenerator::Decrypt256(server.Settings().textServiceKey), key) << "the key stays with the data";
}

TEST(StandInTextReplies, AFlavourIsHandedOverInTheLinesLanguageAndAnythingElseOffersNothing) {
  struct Case {
    const char* prompt;
    const char* line;
    const char* reply;
  };
  for (const auto& [prompt, line, reply] : std::vector<Case>{
           {"도넛 가게", "딸기 도넛 주세요", "네, 딸기맛 도넛 여기 있어요. 맛있게 드세요!"},
           {"You sell donuts.", "Strawberry donut please", "Here is your strawberry donut. Enjoy!"},
           {"아이스크림 가게", "vanilla ice cream please", "Here is your vanilla ice cream. Enjoy!"},
           {"You run the ice cream stand.", "바나나요", "네, 바나나맛 아이스크림 여기 있어요. 맛있게 드세요!"},
       }) {
    EXPECT_EQ(StandInTextReply(prompt, line), reply) << line;
  }
  for (const auto& [prompt, line] :
       std::vector<std::pair<const char*, const char*>>{{"도넛 가게", "안녕하세요"},
                                                        {"Donuts", "Hello"},
                                                        {"아이스크림 가게", "무엇을 하고 있나요?"},
                                                        {"Ice cream", "Who are you?"},
                                                        {"도넛 가게", "123"},
                                                        {"Donuts", "Give me something delicious"}}) {
    const std::string reply = StandInTextReply(prompt, line);
    EXPECT_FALSE(Offers(reply)) << line << " -> " << reply;
    EXPECT_EQ(reply.find("안녕하세요") == 0,
              std::string_view(line).find_first_of("abcdefghijklmnopqrstuvwxyzHW") == std::string_view::npos)
        << line;
  }
}

}  // namespace
}  // namespace vorn
