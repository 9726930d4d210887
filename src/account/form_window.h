#pragma once

#include <functional>
#include <optional>

#include "backend/server_manager.h"
#include "platform/widgets/text_field.h"

namespace vorn {

enum class Tone { Good, Bad };

/// A line of feedback beside a field. It shows one thing at a time, or nothing.
class FieldHint : public Component {
 public:
  Ref<Label> good, bad;
  Ref<Object> spinner;

  void Show(Tone tone, const Localized& text);
  void ShowWaiting();
  void Clear();
};

/// What the title's windows share: a notice of their own, and waits that always end.
class FormWindow : public Component {
 public:
  static constexpr float kNoticeSeconds = 6;

  /// Goes by itself after kNoticeSeconds.
  Ref<Object> noticePopup;
  Ref<Label> noticePopupText;
  Ref<Object> noticeGoodMark, noticeBadMark;
  /// A button's label while it may be used, and while it may not.
  Color normalColor = kWhite;
  Color blushColor = Color::Hex(0xF59189);

 protected:
  using Request = std::function<void(ServerManager::Done)>;
  using Answer = std::function<void(std::optional<bool>)>;

  static inline const Localized kNoAnswer{.ko = "서버가 응답하지 않습니다. 다시 시도해 주세요.",
                                          .en = "No answer from the server. Try again."};

  void ShowNotice(Tone tone, const Localized& text);
  void HideNotice() { noticePopup->SetActive(false); }
  static bool AreFilled(std::initializer_list<const TextField*> fields);
  void SetUsable(Button& button, Label& label, bool usable) const;

  /// Sends a request that ends in yes or no. The answer is empty when the request ended without calling back.
  void Ask(Request request, Answer answer);
  /// Ask behind a cover that takes the player's input, where no answer is a no. Nothing is sent while it is up already.
  void AskBehind(Object& cover, Request request, std::function<void(bool)> answer);

 private:
  RoutineHandle noticeTimer;
};

}  // namespace vorn
