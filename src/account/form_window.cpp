#include "account/form_window.h"

namespace vorn {
namespace {

Routine AwaitAnswer(ServerManager& server, std::function<void(ServerManager::Done)> request,
                    Callback<std::optional<bool>> answer) {
  const auto reply = std::make_shared<std::optional<bool>>();
  request({Forever(), [reply](bool yes) { *reply = yes; }});
  co_await Until([&] { return reply->has_value() || server.PendingRequests() == 0; });
  answer(*reply);
}

}  // namespace

void FieldHint::Show(Tone tone, const Localized& text) {
  Clear();
  Label& label = tone == Tone::Good ? *good : *bad;
  label.text = text.Get();
  label.object.SetActive(true);
}

void FieldHint::ShowWaiting() {
  Clear();
  spinner->SetActive(true);
}

void FieldHint::Clear() {
  for (Object* part : {&good->object, &bad->object, spinner.Get()}) part->SetActive(false);
}

void FormWindow::ShowNotice(Tone tone, const Localized& text) {
  // Hidden first, so that a notice which follows another is seen to arrive.
  HideNotice();
  noticePopupText->text = text.Get();
  noticeGoodMark->SetActive(tone == Tone::Good);
  noticeBadMark->SetActive(tone == Tone::Bad);
  noticePopup->SetActive(true);
  noticeTimer.Stop();
  noticeTimer = CallAfter(kNoticeSeconds, [this] { HideNotice(); });
}

bool FormWindow::AreFilled(std::initializer_list<const TextField*> fields) {
  return std::ranges::none_of(fields, [](const TextField* field) { return field->Text().empty(); });
}

void FormWindow::SetUsable(Button& button, Label& label, bool usable) const {
  button.interactable = usable;
  label.color = usable ? normalColor : blushColor;
}

void FormWindow::Ask(Request request, Answer answer) {
  // The client runs the wait, since a window's own routines end when it is hidden.
  ServerManager& server = *ServerManager::Inst();
  server.Start(AwaitAnswer(server, std::move(request), {*this, std::move(answer)}));
}

void FormWindow::AskBehind(Object& cover, Request request, std::function<void(bool)> answer) {
  if (cover.ActiveSelf()) return;
  Widgets::Select(nullptr);
  HideNotice();
  cover.SetActive(true);
  Ask(std::move(request), [cover = Ref<Object>(cover), answer = std::move(answer)](std::optional<bool> reply) {
    cover->SetActive(false);
    answer(reply.value_or(false));
  });
}

}  // namespace vorn
