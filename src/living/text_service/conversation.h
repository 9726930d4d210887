#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "living/text_service/requests.h"
#include "platform/scene/component.h"

// One vendor's talk with the text service: it keeps the running context, posts each line and raises the reply.
namespace vorn::Verbrix {

struct Message {
  std::string role;  ///< "system", "user" or "assistant".
  std::string content;
  JSON_FIELDS(role, content)
};

struct ChatGPTReq {
  std::string model;
  std::vector<Message> messages;
  int32_t max_tokens = 0;
  float temperature = 0;
  JSON_FIELDS(model, messages, max_tokens, temperature)
};
/// What our own proxy of the chat model takes; its model is empty, for the proxy to choose.
struct ProxyReq : ChatGPTReq {};
struct GPTReq {
  std::string model;
  std::string prompt;
  int32_t max_tokens = 0;
  float temperature = 0;
  JSON_FIELDS(model, prompt, max_tokens, temperature)
};

struct ChatGPTChoices {
  Message message;
  JSON_FIELDS(message)
};
struct ChatGPTRes {
  std::vector<ChatGPTChoices> choices;
  JSON_FIELDS(choices)
};
struct GPTChoices {
  std::string text;
  JSON_FIELDS(text)
};
struct GPTRes {
  std::string id;
  std::vector<GPTChoices> choices;
  JSON_FIELDS(id, choices)
};

/// The chat model's context: the system prompt, then each resolved turn.
class Chat {
 public:
  enum class Speaker { User, ChatGPT };

  explicit Chat(std::string initialPrompt);
  /// Any other speaker is ignored.
  void AppendMessage(Speaker speaker, std::string text);
  const std::vector<Message>& CurrentChat() const { return _currentChat; }

 private:
  std::string _initialPrompt;
  std::vector<Message> _currentChat;
};

/// The completion models' context: one growing text.
class Prompt {
 public:
  enum class Speaker { User, Bot };

  Prompt(std::string chatbotName, std::string initialPrompt);
  /// The user's line is framed as a turn that the bot is to answer; the bot's text is added as it stands.
  void AppendText(Speaker speaker, const std::string& text);
  /// Empty until the first turn.
  const std::optional<std::string>& CurrentPrompt() const { return _currentPrompt; }

 private:
  std::string _initialPrompt;
  std::string _chatbotName;
  std::optional<std::string> _currentPrompt;
};

/// Inert until it becomes active, which builds its headers and a fresh context in the language of that moment.
class ChatGPTConversation : public Component {
 public:
  enum class Model { ChatGPT, Davinci, Curie };
  static constexpr int kKorean = 23, kEnglish = 10;
  static constexpr const char* kChatPath = "/v1/chat/completions";
  static constexpr const char* kCompletionPath = "/v1/completions";

  int language = kKorean;
  /// The chat model's requests go to `_proxyUri` instead of the service.
  bool _useProxy = false;
  std::string _proxyUri;
  /// Only the developer aid GetEncryptKey reads it.
  std::string sampleApiKey;
  /// The service key, enciphered; set before the component becomes active.
  std::string _ApiKey;
  Model _model = Model::ChatGPT;
  std::string _selectedModel;
  int32_t _maxTokens = 500;
  float _temperature = 0.5f;
  /// The service's address, without a path; empty for the configured one.
  std::string _baseUri;
  std::string _uri;
  Reqs::Headers _reqHeaders;
  Reqs::Requests requests;
  std::optional<Prompt> _prompt;
  std::optional<Chat> _chat;
  std::string _lastUserMsg;
  std::string _lastChatGPTMsg;
  std::string _chatbotName = "ChatGPT";
  /// Korean first, English second.
  std::array<std::string, 2> _initialPromptList;

  /// Each resolved reply.
  Signal<const std::string&> chatGPTResponse;
  /// A line that got no reply, for whatever reason; the context is as it was.
  Signal<> chatGPTFailure;

  /// Throws CypherError for a key that does not decipher.
  std::string _apiKey() const;
  void _apiKey(std::string text) { _ApiKey = std::move(text); }
  const std::string& _initialPrompt() const { return _initialPromptList[language == kEnglish ? 1 : 0]; }

  void SendToChatGPT(std::string line);
  void ResolveChatGPT(const ChatGPTRes& reply);
  void ResolveGPT(const GPTRes& reply);
  /// A new context with this prompt.
  void ResetChat(std::string initialPrompt);
  /// Throws CypherError.
  static std::string Decrypt256(std::string_view text);
  /// For developers: logs `sampleApiKey` enciphered, the value of the key setting.
  void GetEncryptKey() const;

  bool IsCompletionModel() const { return _model == Model::Davinci || _model == Model::Curie; }

 protected:
  void OnEnable() override;

 private:
  void Failed();

  /// False when the key did not decipher into a header at the last activation.
  bool headersUsable = false;
};

}  // namespace vorn::Verbrix
