/*
 * Parses one reply as three record types and hands two of them to conversations, one of them set
 * to the Davinci model, then checks the history, the cleaned text and the number of signals
 * raised. Each parse has its own try, so a reply that does not fit one record is still tried as
 * the next.
 */
#include "living/text_service/conversation.h"

using namespace vorn;
using namespace vorn::Verbrix;

/// The input is a reply of the text service, read as each of the three records that the client takes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  Object& holder = Object::Create("Conversations");
  auto& chat = holder.Add<ChatGPTConversation>();
  auto& completion = holder.Add<ChatGPTConversation>();
  completion._model = ChatGPTConversation::Model::Davinci;
  chat.ResetChat("prompt");
  completion.ResetChat("prompt");
  int replies = 0, failures = 0;
  struct Owner : Tracked {
  } owner;
  for (ChatGPTConversation* each : {&chat, &completion}) {
    each->chatGPTResponse.Connect(owner, [&](const std::string&) { ++replies; });
    each->chatGPTFailure.Connect(owner, [&] { ++failures; });
  }
  try {
    const auto reply = ParseJson<ChatGPTRes>(input);
    chat.ResolveChatGPT(reply);
    const size_t turns = chat._chat->CurrentChat().size();
    // The prompt alone is one turn; a reply with choices must bring the history to three.
    if (turns != (reply.choices.empty() ? 1u : 3u)) std::abort();
  } catch (const JsonError&) {
  }
  try {
    const auto reply = ParseJson<GPTRes>(input);
    completion.ResolveGPT(reply);
    const std::string& text = completion._lastChatGPTMsg;
    if (!reply.choices.empty() && (text.starts_with('\n') || text.find("<|im_end|>") != std::string::npos))
      std::abort();
  } catch (const JsonError&) {
  }
  try {
    (void)ParseJson<Reqs::ChatGPTResError>(input);
  } catch (const JsonError&) {
  }
  // Each conversation resolves at most one reply, so a third signal means that one reply was
  // reported twice.
  if (replies + failures > 2) std::abort();
  holder.DestroyNow();
  return 0;
}
