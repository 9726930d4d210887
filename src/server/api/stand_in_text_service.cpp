/*
 * Answers chat and completion requests with fixed sentences from a shop that sells ice cream or
 * donuts, in Korean or English. A route first checks the key with Authorised; StandInTextAnswer
 * then reads the prompt and the last user line from the body, StandInTextReply chooses the
 * sentence, and the answer is wrapped to match the kind of request. The key is kept encrypted in
 * settings, and StandInTextServiceSettings hands it out in that form, while Authorised expects it
 * decrypted.
 */
#include "server/api/stand_in_text_service.h"

#include <array>

#include "core/cypher_generator.h"
#include "platform/crypto/crypto.h"
#include "server/api/router.h"

namespace vorn {
namespace {

constexpr const char* kRoot = "/stand-in/text";
constexpr size_t kKeyLength = 40;
// 65536 bytes; BodyOf turns a longer body away before parsing it.
constexpr size_t kLongestBody = 64 * 1024;

struct FlavourWords {
  const char* ko;
  const char* en;
};
// The order decides when a line names several flavours: "banana or apple" gets apple. The English
// words must be lower case, because they are looked up in the lowered line.
constexpr std::array<FlavourWords, 5> kFlavours = {
    {{"딸기", "strawberry"}, {"사과", "apple"}, {"초코", "choco"}, {"바닐라", "vanilla"}, {"바나나", "banana"}}};

bool HasHangul(std::string_view text) {
  // Hangul syllables are U+AC00 to U+D7A3, whose UTF-8 form begins with the bytes EA to ED.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xEA && byte <= 0xED) return true;
  }
  return false;
}

// Changes only ASCII letters, so the bytes of Hangul in UTF-8 pass through untouched.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// Makes the key on first use. Later calls also generate one, but the insert is ignored once the
// name exists, so the stored key stays the same. After the insert there is a row to read, which is
// why First is dereferenced unchecked.
std::string StoredKey(Database& db) {
  db.Run("INSERT OR IGNORE INTO settings VALUES ('textServiceKey', ?)",
         CypherGenerator::Encrypt256("sk-" + RandomWord(kKeyLength)));
  return db.First("SELECT value FROM settings WHERE name = 'textServiceKey'")->Text("value");
}

// Builds the error by hand rather than through Require, so that callers get the message inside an
// "error" object.
Response Refuse(Status status, std::string_view message) {
  Response response(Json::Object{{"error", Json::Object{{"message", message}}}});
  response.status = status;
  return response;
}

/// The body as an object, or nothing.
std::optional<Json> BodyOf(std::string_view text) {
  if (text.size() > kLongestBody) return std::nullopt;
  std::optional<Json> body = Json::TryParse(text);
  if (!body || !body->IsObject()) return std::nullopt;
  return body;
}

// Null stands for both a missing member and one that is not text. The pointer leads into json and
// is valid only as long as that lives.
const std::string* TextAt(const Json& json, std::string_view key) {
  const Json* found = json.Find(key);
  return found && found->IsText() ? &found->AsText() : nullptr;
}

/// The system prompt and the last user line of a chat body; false when it has none.
bool ReadChat(const Json& body, std::string& prompt, std::string& line) {
  const Json* messages = body.Find("messages");
  if (!messages || !messages->IsArray()) return false;
  bool found = false;
  // Later messages overwrite earlier ones: system A, user B, assistant X, user C gives the prompt
  // A and the line C. Messages without a text role and content are skipped, and a missing system
  // message leaves the prompt empty.
  for (const Json& message : messages->AsArray()) {
    const std::string* role = TextAt(message, "role");
    const std::string* content = TextAt(message, "content");
    if (!role || !content) continue;
    if (*role == "system") prompt = *content;
    if (*role == "user") line = *content, found = true;
  }
  return found;
}

/// The text before the first turn, and the last user turn of a completion prompt.
bool ReadPrompt(const Json& body, std::string& prompt, std::string& line) {
  const std::string* text = TextAt(body, "prompt");
  if (!text) return false;
  constexpr std::string_view kTurn = "User: ";
  const size_t first = text->find(kTurn);
  const size_t last = text->rfind(kTurn);
  if (last == std::string::npos) return false;
  // From "Sell donuts. User: hi \nBot: hello\nUser: apple \nBot:" the prompt is "Sell donuts. "
  // and the line "apple". If no space and line break follow the last turn, find returns npos and
  // the rest is kept whole.
  prompt = text->substr(0, first);
  line = text->substr(last + kTurn.size());
  line = line.substr(0, line.find(" \n"));
  return true;
}

Json ChatReply(const std::string& reply) {
  return Json::Object{
      {"id", "stand-in"},
      {"choices", Json::Array{Json::Object{{"index", 0},
                                           {"message", Json::Object{{"role", "assistant"}, {"content", reply}}},
                                           {"finish_reason", "stop"}}}},
  };
}

}  // namespace

std::string StandInTextReply(const std::string& prompt, const std::string& line) {
  // A line without letters of either script takes the prompt's language.
  const bool latin = std::ranges::any_of(line, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  // "hello" gets English even under a Korean prompt, while "123?" under the same prompt gets
  // Korean.
  const bool korean = HasHangul(line) || (!latin && HasHangul(prompt));
  const std::string lowerPrompt = Lower(prompt);
  // The prompt alone decides what is sold: if it does not mention ice cream in either language, it
  // is donuts. The line decides the flavour.
  const bool iceCream = Contains(prompt, "아이스크림") || Contains(lowerPrompt, "ice cream");
  const std::string lowerLine = Lower(line);
  for (const FlavourWords& flavour : kFlavours) {
    if (Contains(line, flavour.ko) || Contains(lowerLine, flavour.en)) {
      if (korean) {
        return fmt::format("네, {}맛 {} 여기 있어요. 맛있게 드세요!", flavour.ko, iceCream ? "아이스크림" : "도넛");
      }
      return fmt::format("Here is your {} {}. Enjoy!", flavour.en, iceCream ? "ice cream" : "donut");
    }
  }
  // Reached when the line names no known flavour. The flavours are written out in both sentences,
  // so a change to kFlavours has to be made here too.
  if (korean) {
    return fmt::format("안녕하세요! 딸기, 사과, 초코, 바닐라, 바나나 {}이 있어요. 어떤 맛을 원하세요?",
                       iceCream ? "아이스크림" : "도넛");
  }
  return fmt::format("Hello! I sell strawberry, apple, choco, vanilla and banana {}s. Which flavour would you like?",
                     iceCream ? "ice cream" : "donut");
}

namespace {

// Compares the whole header, "Bearer " included, in constant time. A client has to decrypt the key
// from the settings before sending it.
bool Authorised(const Call& call) {
  const std::string expected = "Bearer " + CypherGenerator::Decrypt256(StoredKey(call.db));
  return ConstantTimeEquals(AsBytes(call.request.Header("Authorization")), AsBytes(expected));
}

}  // namespace

// Empty when the body is too long, is not a JSON object or has no user line; the route turns that
// into BadRequest. The completion flag selects both how the body is read and how the reply is
// wrapped.
std::optional<Json> StandInTextAnswer(bool completion, std::string_view body) {
  const std::optional<Json> request = BodyOf(body);
  std::string prompt, line;
  if (!request || !(completion ? ReadPrompt(*request, prompt, line) : ReadChat(*request, prompt, line))) {
    return std::nullopt;
  }
  const std::string reply = StandInTextReply(prompt, line);
  if (!completion) return ChatReply(reply);
  return Json::Object{
      {"id", "stand-in"},
      {"choices", Json::Array{Json::Object{{"text", "\n\n" + reply}, {"index", 0}}}},
  };
}

void AddStandInTextServiceRoutes(Router& router) {
  // Makes one handler for each kind of body. The flag is captured by value, as the handler
  // outlives this function; the proxy route takes the chat form.
  const auto answer = [](bool completion) {
    return [completion](const Call& call) {
      if (!Authorised(call)) return Refuse(Status::Unauthorized, "Incorrect API key provided.");
      std::optional<Json> reply = StandInTextAnswer(completion, call.request.body);
      if (!reply)
        return Refuse(Status::BadRequest,
                      completion ? "The request has no prompt." : "The request has no user message.");
      return Response(*reply);
    };
  };
  router.Post(fmt::format("{}/v1/chat/completions", kRoot), answer(false));
  router.Post(fmt::format("{}/proxy", kRoot), answer(false));
  router.Post(fmt::format("{}/v1/completions", kRoot), answer(true));
}

Json::Object StandInTextServiceSettings(Database& db, const std::string& origin) {
  return {
      {"textServiceUrl", origin + kRoot},
      {"textServiceProxyUrl", origin + kRoot + "/proxy"},
      {"textServiceKey", StoredKey(db)},
  };
}

}  // namespace vorn
