/*
 * Runs the chat field and the log of lines. A line typed by the local player goes from the field
 * through the word filter to the avatar, while the log is fed by VornPlayer::onChatLine and by
 * notices. The HUD state held by UIManager ties the steps together: sending needs eChat, and
 * shutting the field asks for ePlay. Text from the screen keyboard passes from MobileTextInput
 * through MyChat into the same field and waits there for a send.
 */
#include "chat/chatting_controller.h"

#include <cmath>

#include "chat/word_filter.h"
#include "core/language.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/screen_keyboard.h"
#include "platform/widgets/scroll_view.h"
#include "player/avatars/vorn_player.h"
#include "player/control/my_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

const Localized kWelcome{.ko = "System : 퀠마린에 오신것을 환영합니다.", .en = "System : Welcome to Quel Marin."};

}  // namespace

ChattingController::ChattingController() : filter(&WordFilter::Shipped()) {}

void ChattingController::OnCreate() {
  VornPlayer::onChatLine.Connect(*this, &ChattingController::LogChat);
  // The log is connected before this check, so it works even in a scene that has no input field.
  if (!newInputField) return;
  newInputField->interactable = false;
  newInputField->onSubmit.Connect(*this, [this](const std::string&) { Send(); });
  // Escape, or a tap elsewhere, closes the field and keeps its text; the avatar may walk again.
  newInputField->onEndEdit.Connect(*this, [this](const std::string&) {
    if (!newInputField->WasSubmitted()) Start(CloseUnlessSending());
  });
}

Routine ChattingController::CloseUnlessSending() {
  // Pressing the send button takes the focus and so ends the edit too. Shutting the field at once
  // would leave eChat before Send runs, and Send would then refuse the line; hence the wait until
  // the button is up.
  co_await NextFrame();
  while (sendControl && sendControl->IsPressed()) co_await NextFrame();
  const Ref ui = UIManager::InstIfAny();
  // Much can change during the wait: Send may have shut the field already, or the player may have
  // tapped back into it. Only a field that is still unfocused in the chat state is shut.
  if (ui && ui->currentState == FunctionalState::eChat && newInputField && !newInputField->IsFocused()) {
    DisableNewInputField();
  }
}

void ChattingController::OnStart() { LogNotice(Language::IsEnglish() ? kWelcome.en : kWelcome.ko); }

Label* ChattingController::AppendLine() {
  if (!chatContent || !instanceText) return nullptr;
  const Ref<Object> copy = Instantiate(instanceText, {.parent = chatContent.Get()});
  Label* line = copy ? copy->As<Label>() : nullptr;
  if (!line) return nullptr;
  chatList.emplace_back(*line);
  // Labels destroyed elsewhere leave empty references. They go before the count, so that they use
  // up none of the kMaxLines and front() below is a live label. One removal is enough, as each
  // call adds one line.
  std::erase_if(chatList, [](const Ref<Label>& old) { return !old; });
  if (chatList.size() > kMaxLines) {
    chatList.front()->object.Destroy();
    chatList.erase(chatList.begin());
  }
  return line;
}

void ChattingController::FitHeight(Label& line) const {
  line.fitHeight = false;
  const float width = line.rect.Size().x;
  const float preferred = line.PreferredSize(width).y;
  // With the interval at 35, a text 50 high gets 35 * (1 + 1) = 70, and one exactly 70 high gets
  // 105, so some space is always left. The interval divides here and must not be zero.
  line.rect.SetSize({width, textInterval * (std::floor(preferred / textInterval) + 1)});
  if (chatScroll) chatScroll->SetNormalizedPosition({0, 0});
}

void ChattingController::LogNotice(const std::string& noticeMessage) {
  Label* line = AppendLine();
  if (!line) return;
  line->richText = false;
  line->text = noticeMessage;
  FitHeight(*line);
}

void ChattingController::LogChat(const std::string& id, const std::string& chatMessage) {
  Label* line = AppendLine();
  if (!line) return;
  line->richText = false;
  line->color = textColorMobile;
  line->object.SetLocalScale(Vec3(1));
  // Put together by hand: a name or line that holds braces or tags stays what its writer typed.
  line->text = "[" + id + "] : " + chatMessage;
  FitHeight(*line);
}

void ChattingController::Send() {
  const Ref ui = UIManager::InstIfAny();
  if (!ui || ui->currentState != FunctionalState::eChat) return;
  SendNewInputfield();
  // Comes after the send, which needs the text, and runs for an empty field as well, so that
  // submitting nothing simply returns to play.
  DisableNewInputField();
}

void ChattingController::SendNewInputfield() {
  if (!newInputField) return;
  // A copy, because the filter masks it in place. The field is emptied afterwards even if there
  // was no avatar to say the line.
  std::string text = newInputField->Text();
  if (text.empty()) return;
  SendChatMessage(text);
  newInputField->SetText("");
}

void ChattingController::DisableNewInputField() {
  if (const Ref ui = UIManager::InstIfAny()) ui->RequestStateTransition(FunctionalState::ePlay);
  if (inputCover) inputCover->SetActive(true);
  if (!newInputField) return;
  newInputField->Unfocus();
  newInputField->interactable = false;
}

void ChattingController::ActiveInputFieldOnClick() {
  const Ref ui = UIManager::InstIfAny();
  if (ui && ui->currentState == FunctionalState::eChat) return;
  if (newInputField) newInputField->interactable = true;
  if (inputCover) inputCover->SetActive(false);
  Widgets::Select(nullptr);
  if (ui) ui->RequestStateTransition(FunctionalState::eChat);
  if (newInputField) newInputField->Focus();
}

void ChattingController::SendChatMessage(std::string& message) {
  // Masked before anything else, so that the avatar and the listeners of OnSendChatMessage get the
  // same filtered text.
  filter->Mask(message);
  const Ref registry = MainPlayerLegacy::InstIfAny();
  const Ref<MyVornPlayer> speaker = registry ? registry->GetVornPlayer() : nullptr;
  if (!speaker) return;  // Nobody to say it yet: a line typed while the avatar is being made is dropped.
  if (VornPlayer::InCity()) {
    speaker->SayToAll(message);
    OnSendChatMessage(message);
  } else {
    OnSendChatMessage(message);
    speaker->PopUpChatMessageMyWorld(message);
  }
}

void ChattingController::PopUpChatMessage(const std::string& message, const RoomPlayer& info) {
  const Ref registry = MainPlayerLegacy::InstIfAny();
  if (const Ref<MyVornPlayer> speaker = registry ? registry->GetVornPlayer() : nullptr) {
    speaker->PopUpChatMessage(message, info);
  }
}

void MyChat::OnClick() {
  const Ref ui = UIManager::InstIfAny();
  if (!ui) return;
  ui->OffState();
  // Set directly and after OffState, so that eChat stands whatever state OffState leaves behind.
  ui->currentState = FunctionalState::eChat;
}

void MyChat::SendText(const std::string& inputText) {
  const Ref chat = ChattingController::InstIfAny();
  if (chat && chat->newInputField) chat->newInputField->SetText(inputText);
}

// Both are defined here because the header only declares ScreenKeyboard, and unique_ptr needs the
// whole type to delete it.
MobileTextInput::MobileTextInput() = default;
MobileTextInput::~MobileTextInput() = default;

void MobileTextInput::OnStart() {
  if (inputfield) inputfield->onEndEdit.Connect(*this, [this](const std::string&) { EndEdit(); });
}

void MobileTextInput::OnClick() { keyboard = std::make_unique<ScreenKeyboard>(); }

void MobileTextInput::EndEdit() {
  // An edit can end before any tap has made a keyboard, and a keyboard that was not confirmed
  // leaves the chat field as it was.
  if (!keyboard || keyboard->GetStatus() != ScreenKeyboard::Status::Done) return;
  if (const Ref chat = MyChat::InstIfAny()) chat->SendText(keyboard->Text());
  keyboard->SetText("");
}

}  // namespace vorn
