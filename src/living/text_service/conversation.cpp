/*
 * Holds a conversation with a text service, either as a list of chat messages or as one growing
 * prompt. Activation deciphers the key, builds the headers and creates the context that fits the
 * model; sending is refused until that has worked. A line is posted with its context, and the
 * reply comes back through the matching resolve method, which stores it and then raises
 * chatGPTResponse. Refused lines and replies without choices end in chatGPTFailure instead.
 */
#include "living/text_service/conversation.h"

#include "core/build_settings.h"
#include "core/cypher_generator.h"

namespace vorn::Verbrix {
namespace {

constexpr std::string_view kEndMarker = "<|im_end|>";

// Strips newlines at the very start, then every end marker: "\n\nHi<|im_end|>" becomes "Hi". A
// text of newlines alone becomes empty.
std::string Cleaned(std::string text) {
  const size_t first = text.find_first_not_of('\n');
  text.erase(0, first == std::string::npos ? text.size() : first);
  for (size_t at; (at = text.find(kEndMarker)) != std::string::npos;) text.erase(at, kEndMarker.size());
  return text;
}

}  // namespace

Chat::Chat(std::string initialPrompt) : _initialPrompt(std::move(initialPrompt)) {
  _currentChat.push_back({"system", _initialPrompt});
}

void Chat::AppendMessage(Speaker speaker, std::string text) {
  switch (speaker) {
    case Speaker::User: _currentChat.push_back({"user", std::move(text)}); break;
    case Speaker::ChatGPT: _currentChat.push_back({"assistant", std::move(text)}); break;
  }
}

Prompt::Prompt(std::string chatbotName, std::string initialPrompt)
    : _initialPrompt(std::move(initialPrompt)), _chatbotName(std::move(chatbotName)) {}

void Prompt::AppendText(Speaker speaker, const std::string& text) {
  if (!_currentPrompt) _currentPrompt = _initialPrompt;
  // With the name "ChatGPT" the line "Hi" adds " \n User: Hi \n ChatGPT: ". The text ends on the
  // bot's name so that the model continues as the bot, and its reply is later joined on right
  // there.
  if (speaker == Speaker::User) *_currentPrompt += " \n User: " + text + " \n " + _chatbotName + ": ";
  if (speaker == Speaker::Bot) *_currentPrompt += text;
}

std::string ChatGPTConversation::_apiKey() const { return Decrypt256(_ApiKey); }

std::string ChatGPTConversation::Decrypt256(std::string_view text) { return CypherGenerator::Decrypt256(text); }

void ChatGPTConversation::GetEncryptKey() const { Log::Info("{}", CypherGenerator::Encrypt256(sampleApiKey)); }

void ChatGPTConversation::OnEnable() {
  // Cleared first, so that a key that fails to decipher leaves no headers or permission from an
  // earlier activation.
  headersUsable = false;
  _reqHeaders.clear();
  try {
    const std::string bearer = "Bearer " + _apiKey();
    headersUsable = HttpRequest::FitsHeader(bearer);
    _reqHeaders = {{"Authorization", bearer}, {"Content-Type", "application/json"}};
  } catch (const CypherError&) {
    Log::Warning("The text service's key cannot be deciphered");
  }
  if (!headersUsable) Log::Warning("The text service's key does not make a header, so nothing will be sent");
  const std::string base = _baseUri.empty() ? buildSettings.textServiceUrl : _baseUri;
  // Address, model name and context are all chosen here, so a change of `_model` takes full effect
  // only at the next activation.
  switch (_model) {
    case Model::ChatGPT:
      _chat.emplace(_initialPrompt());
      _selectedModel = "gpt-3.5-turbo";
      _uri = base + kChatPath;
      break;
    case Model::Davinci:
    case Model::Curie:
      _selectedModel = _model == Model::Davinci ? "gpt-3.5-turbo-instruct" : "text-curie-001";
      _prompt.emplace(_chatbotName, _initialPrompt());
      _uri = base + kCompletionPath;
      break;
  }
}

// Replaces only the context of the current model. Headers and address stay as they are, so a reset
// cannot make a conversation sendable that was never activated.
void ChatGPTConversation::ResetChat(std::string initialPrompt) {
  if (IsCompletionModel()) {
    _prompt.emplace(_chatbotName, std::move(initialPrompt));
  } else {
    _chat.emplace(std::move(initialPrompt));
  }
}

void ChatGPTConversation::Failed() { chatGPTFailure(); }

void ChatGPTConversation::SendToChatGPT(std::string line) {
  _lastUserMsg = line;
  const bool completion = IsCompletionModel();
  if ((completion && !_prompt) || (!completion && !_chat) || !headersUsable) {
    Log::Warning("The conversation {} cannot send: it is not active or has no usable key", object.name);
    return Failed();
  }
  const auto failed = [this] { Failed(); };
  if (completion) {
    _prompt->AppendText(Prompt::Speaker::User, line);
    const GPTReq body{_selectedModel, _prompt->CurrentPrompt().value_or(""), _maxTokens, _temperature};
    Start(requests.PostReq<GPTRes>(
        _uri, DumpJson(body), [this](const GPTRes& reply) { ResolveGPT(reply); }, _reqHeaders, failed));
    return;
  }
  // The new line goes into a copy of the context. The stored chat gains it only together with its
  // reply, so a failed request leaves no unanswered turn behind.
  std::vector<Message> messages = _chat->CurrentChat();
  messages.push_back({"user", std::move(line)});
  ChatGPTReq body{_useProxy ? "" : _selectedModel, std::move(messages), _maxTokens, _temperature};
  const std::string json = _useProxy ? DumpJson(ProxyReq{body}) : DumpJson(body);
  Start(requests.PostReq<ChatGPTRes>(
      _useProxy ? _proxyUri : _uri, json, [this](const ChatGPTRes& reply) { ResolveChatGPT(reply); }, _reqHeaders,
      failed));
}

void ChatGPTConversation::ResolveChatGPT(const ChatGPTRes& reply) {
  if (reply.choices.empty() || !_chat) {
    Log::Warning("The text service's reply has no choices");
    return Failed();
  }
  _lastChatGPTMsg = reply.choices.front().message.content;
  // The user's line goes in before the answer to keep the turns in order. The signal comes last,
  // so a listener that sends at once already builds on the full context.
  _chat->AppendMessage(Chat::Speaker::User, _lastUserMsg);
  _chat->AppendMessage(Chat::Speaker::ChatGPT, _lastChatGPTMsg);
  chatGPTResponse(_lastChatGPTMsg);
}

void ChatGPTConversation::ResolveGPT(const GPTRes& reply) {
  if (reply.choices.empty() || !_prompt) {
    Log::Warning("The text service's reply has no choices");
    return Failed();
  }
  // The cleaned text is what both the prompt and the listeners get, so end markers are not sent
  // back with the next line.
  _lastChatGPTMsg = Cleaned(reply.choices.front().text);
  _prompt->AppendText(Prompt::Speaker::Bot, _lastChatGPTMsg);
  chatGPTResponse(_lastChatGPTMsg);
}

}  // namespace vorn::Verbrix
