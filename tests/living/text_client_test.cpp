/*
 * Drives a ChatGPTConversation against a RecordingListener and checks both what it sends and what
 * it raises through its reply and failure signals. Open makes a conversation whose service and
 * proxy addresses lead to the listener, Say sends one line and steps the scene until replies or
 * failures has grown, and LastBody parses the newest recorded request. An answer must be set
 * before the line that needs it and stays in force until another replaces it. The headers and
 * target in last date from the latest LastBody call, so that call comes before checks on them.
 */
#include <gmock/gmock.h>

#include "core/cypher_generator.h"
#include "living/text_service/conversation.h"
#include "platform/json/json.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using Verbrix::ChatGPTConversation;
using Model = ChatGPTConversation::Model;

constexpr const char* kKey = "sk-test-7f3a";

// Built through Json rather than pasted into a literal, so that quotes and line breaks in the text
// are escaped.
std::string ChatReply(const std::string& text) {
  return Json(Json::Object{{"choices", Json::Array{Json::Object{
                                           {"message", Json::Object{{"role", "assistant"}, {"content", text}}}}}}})
      .Dump();
}

/// A conversation that talks to a recording listener in place of the service.
class TextClientTest : public SceneTest {
 protected:
  // The fields are set in the callback because the conversation picks its prompt on activation; a
  // language set afterwards would come too late. The prompts are listed Korean first, English
  // second.
  ChatGPTConversation& Open(Model model, int language = ChatGPTConversation::kKorean,
                            std::string key = CypherGenerator::Encrypt256(kKey)) {
    ChatGPTConversation& conversation = Make<ChatGPTConversation>([&](ChatGPTConversation& c) {
      c._model = model;
      c.language = language;
      c._baseUri = listener.Address();
      c._proxyUri = listener.Address() + "/proxy";
      c._ApiKey = std::move(key);
      c._initialPromptList = {"도넛 가게 주인입니다.", "You sell donuts."};
    });
    conversation.chatGPTResponse.Connect(*this, [this](const std::string& reply) { replies.push_back(reply); });
    conversation.chatGPTFailure.Connect(*this, [this] { ++failures; });
    return conversation;
  }
  /// Sends and waits until a reply or a failure has come.
  void Say(ChatGPTConversation& conversation, const std::string& line) {
    // Both outcomes are summed, so a failed line ends the wait as well as an answered one.
    const size_t before = replies.size() + failures;
    conversation.SendToChatGPT(line);
    // An ASSERT leaves only this helper: after a timeout the calling test still runs on.
    ASSERT_TRUE(StepUntil([&] { return replies.size() + failures > before; }));
  }
  // Takes the recorded requests away, so call it once at least one new request has arrived. If
  // several have, all but the last are dropped.
  Json LastBody() {
    auto requests = listener.TakeRequests();
    EXPECT_FALSE(requests.empty());
    last = requests.back();
    return Json::Parse(last.body);
  }

  RecordingListener listener;
  RecordingListener::Request last;
  std::vector<std::string> replies;
  int failures = 0;
};

TEST_F(TextClientTest, TheChatHistoryHoldsEachTurnOnceItsReplyHasCome) {
  ChatGPTConversation& conversation = Open(Model::ChatGPT);
  listener.Answer("/v1/chat/completions", {.body = ChatReply("어서 오세요")});
  Say(conversation, "안녕하세요");
  EXPECT_EQ(LastBody().Dump(),
            R"({"model":"gpt-3.5-turbo","messages":[{"role":"system","content":"도넛 가게 주인입니다."},)"
            R"({"role":"user","content":"안녕하세요"}],"max_tokens":500,"temperature":0.5})");
  EXPECT_EQ(last.Header("Authorization"), std::string("Bearer ") + kKey);
  EXPECT_EQ(last.Header("Content-Type"), "application/json");

  Say(conversation, "뭐 파세요?");
  // A failed line leaves no trace: the next is sent after the last turn that was answered.
  listener.Answer("/v1/chat/completions", {.status = 500, .body = R"({"error":{"message":"overloaded"}})"});
  Say(conversation, "사라지는 말");
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Logged("overloaded"));
  listener.Answer("/v1/chat/completions", {.body = ChatReply("네")});
  Say(conversation, "딸기 도넛 주세요");

  std::vector<std::string> turns;
  const Json body = LastBody();
  for (const Json& message : body["messages"].AsArray()) {
    turns.push_back(message["role"].AsText() + ":" + message["content"].AsText());
  }
  // Six messages: one prompt, two answered turns of two messages each, and the new line. Had the
  // failed line stayed in the history there would be seven, with two user messages in a row.
  EXPECT_THAT(turns, testing::ElementsAre("system:도넛 가게 주인입니다.", "user:안녕하세요", "assistant:어서 오세요",
                                          "user:뭐 파세요?", "assistant:어서 오세요", "user:딸기 도넛 주세요"));
  EXPECT_THAT(replies, testing::ElementsAre("어서 오세요", "어서 오세요", "네"));
  EXPECT_FALSE(Logged(kKey));
  TakeWarnings();
}

TEST_F(TextClientTest, ACompletionModelGrowsOnePromptAndTrimsItsReplies) {
  ChatGPTConversation& conversation = Open(Model::Davinci, ChatGPTConversation::kEnglish);
  // The leading line breaks and the end marker must go before the reply is raised and added to the
  // prompt, or the next request would carry them along.
  listener.Answer("/v1/completions", {.body = R"({"id":"c1","choices":[{"text":"\n\nHere is one.<|im_end|>"}]})"});
  Say(conversation, "A donut, please");
  Json body = LastBody();
  EXPECT_EQ(body["model"].AsText(), "gpt-3.5-turbo-instruct");
  EXPECT_EQ(body["prompt"].AsText(), "You sell donuts. \n User: A donut, please \n ChatGPT: ");
  Say(conversation, "Thanks");
  EXPECT_EQ(LastBody()["prompt"].AsText(),
            "You sell donuts. \n User: A donut, please \n ChatGPT: Here is one. \n User: Thanks \n ChatGPT: ");
  EXPECT_THAT(replies, testing::ElementsAre("Here is one.", "Here is one."));

  ChatGPTConversation& curie = Open(Model::Curie);
  Say(curie, "hi");
  EXPECT_EQ(LastBody()["model"].AsText(), "text-curie-001");
}

TEST_F(TextClientTest, ThePromptsLanguageIsTheOneAtActivation) {
  ChatGPTConversation& conversation = Open(Model::ChatGPT, ChatGPTConversation::kEnglish);
  listener.Answer({.body = ChatReply("Hi")});
  conversation.language = ChatGPTConversation::kKorean;
  Say(conversation, "Hello");
  EXPECT_EQ(LastBody()["messages"].AsArray()[0]["content"].AsText(), "You sell donuts.")
      << "kept until the next activation";
  // Switching the component off and on counts as an activation, so the prompt is picked again and
  // the language changed above takes effect.
  conversation.SetEnabled(false);
  conversation.SetEnabled(true);
  Say(conversation, "Hello");
  EXPECT_EQ(LastBody()["messages"].AsArray()[0]["content"].AsText(), "도넛 가게 주인입니다.");
}

TEST_F(TextClientTest, TheProxyGetsNoModelTheSameHeadersAndNoRetry) {
  ChatGPTConversation& conversation = Open(Model::ChatGPT);
  conversation._useProxy = true;
  // Sent from the service's own address this status would be repeated, so a count of one shows
  // that the proxy is left out of the retries.
  listener.Answer("/proxy", {.status = 429, .body = R"({"error":{"message":"slow down"}})"});
  Say(conversation, "안녕");
  EXPECT_EQ(listener.RequestCount(), 1u);
  const Json body = LastBody();
  EXPECT_EQ(last.target, "/proxy");
  EXPECT_EQ(body["model"].AsText(), "");
  EXPECT_EQ(last.Header("Authorization"), std::string("Bearer ") + kKey);
  EXPECT_FALSE(Logged("slow down")) << "the proxy's address does not end with /completions";
  EXPECT_FALSE(Logged("retrying"));
  TakeWarnings();
}

TEST_F(TextClientTest, TooManyRequestsIsAskedThreeTimesMoreASecondApart) {
  ChatGPTConversation& conversation = Open(Model::ChatGPT);
  listener.Answer({.status = 429, .body = R"({"error":{"message":"Rate limit reached"}})"});
  conversation.SendToChatGPT("안녕");
  ASSERT_TRUE(StepUntil([&] { return listener.RequestCount() == 1; }));
  Pass(0.5f);
  EXPECT_EQ(listener.RequestCount(), 1u) << "the first repeat waits a second";
  ASSERT_TRUE(StepUntil([&] { return failures == 1; }));
  // One request and three repeats. The failure is raised once at the end, not for each refusal.
  EXPECT_EQ(listener.RequestCount(), 4u);
  EXPECT_TRUE(replies.empty());
  TakeWarnings();
}

TEST_F(TextClientTest, EveryLineWithoutAReplyRaisesAFailureAndKeepsTheKeyOutOfTheLog) {
  struct Case {
    const char* what;
    RecordingListener::Reply reply;
    std::string key = CypherGenerator::Encrypt256(kKey);
  };
  // The cut-off reply and the two key cases carry a body that would otherwise succeed, so only the
  // cut or the key can make them fail. The last key deciphers, but its line break would start a
  // second header.
  const std::vector<Case> cases = {
      {"an error status", {.status = 401, .body = R"({"error":{"message":"Incorrect API key provided"}})"}},
      {"an unreadable reply", {.body = "<html>"}},
      {"a reply of another shape", {.body = R"({"choices":"none"})"}},
      {"no choices", {.body = R"({"choices":[]})"}},
      {"a cut-off reply", {.body = ChatReply("Hi"), .cutOff = true}},
      {"a key that does not decipher", {.body = ChatReply("Hi")}, "bm90IGEga2V5"},
      {"a key that does not fit a header", {.body = ChatReply("Hi")}, CypherGenerator::Encrypt256("sk\r\nX-Evil: 1")},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Reset so that each case counts its own failure. The replies are not cleared, because none
    // may come in the whole run.
    failures = 0;
    listener.Answer(each.reply);
    ChatGPTConversation& conversation = Open(Model::ChatGPT, ChatGPTConversation::kKorean, each.key);
    Say(conversation, "안녕");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(replies.empty());
  }
  EXPECT_FALSE(Logged(kKey));
  EXPECT_FALSE(Logged("X-Evil"));
  TakeWarnings();
}

TEST_F(TextClientTest, NoAnswerAtAllIsAFailureToo) {
  // Made without Open, which would point it at the listener. No answer comes here, so there is no
  // status or body to judge by.
  ChatGPTConversation& conversation = Make<ChatGPTConversation>([](ChatGPTConversation& c) {
    c._baseUri = RefusingAddress();
    c._ApiKey = CypherGenerator::Encrypt256(kKey);
  });
  conversation.chatGPTFailure.Connect(*this, [this] { ++failures; });
  conversation.SendToChatGPT("안녕");
  ASSERT_TRUE(StepUntil([&] { return failures == 1; }));
  TakeWarnings();
}

}  // namespace
}  // namespace vorn
