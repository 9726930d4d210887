#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates.h"
#include "platform/widgets/text_field.h"

namespace vorn {

class Label;
struct RoomPlayer;
class ScrollView;
class WordFilter;

/// The chat: the local player's line goes through the word filter to everybody in the room, and every client keeps the
/// newest lines and the system's notices in a log. Lines from others arrive through the avatars' remote call, and are
/// shown as the plain text they are.
class ChattingController : public Manager<ChattingController> {
 public:
  /// What the log keeps after each line.
  static constexpr size_t kMaxLines = 20;

  /// The log's column; each line becomes its child.
  Ref<Object> chatContent;
  /// Scrolled to the newest line after each one; may be missing.
  Ref<ScrollView> chatScroll;
  /// Builds one line of the log: a Label on the object itself, as wide as the log, in the notices' colour.
  Template instanceText;
  Ref<TextField> newInputField;
  /// Lies over the field while it is shut and takes the tap that opens it; may be missing.
  Ref<Object> inputCover;
  /// The send button: pressing it takes the focus from the field, which must then stay open for the send.
  Ref<Control> sendControl;
  /// Each line that the local player sends, after the filter.
  Signal<const std::string&> OnSendChatMessage;

  /// A line's height is the least multiple of this that is greater than its text's.
  float textInterval = 35;
  /// The lists of words that are masked; the game's own unless a test gives others.
  const WordFilter* filter;
  /// Oldest first.
  std::vector<Ref<Label>> chatList;
  /// Of the players' lines; notices keep the template's colour.
  Color textColorMobile = kWhite;

  ChattingController();

  /// A finished notice, with its own label such as "System : ".
  void LogNotice(const std::string& noticeMessage);
  /// "[id] : chatMessage". Both are taken as plain text.
  void LogChat(const std::string& id, const std::string& chatMessage);

  /// The send control: only while the HUD is in the chat state.
  void Send();
  /// Sends what the field holds, if anything, and empties it.
  void SendNewInputfield();
  /// Back to play, with the field shut.
  void DisableNewInputField();
  /// A tap on the field opens it for typing, unless it is open.
  void ActiveInputFieldOnClick();
  /// Masks the line in place, then shows it over the avatar: in the city to the whole room. Dropped while there is no
  /// avatar to say it.
  void SendChatMessage(std::string& message);
  /// The local avatar shows the line.
  void PopUpChatMessage(const std::string& message, const RoomPlayer& info);

 private:
  void OnCreate() override;
  void OnStart() override;
  Label* AppendLine();
  /// After the field lost the focus other than by Enter.
  Routine CloseUnlessSending();
  void FitHeight(Label& line) const;
};

/// The chat button: puts the HUD in the chat state without opening the field.
class MyChat : public Manager<MyChat> {
 public:
  void OnClick();
  /// Text from the screen keyboard: it waits in the chat field for the send control.
  void SendText(const std::string& inputText);
};

class ScreenKeyboard;

/// Types the chat on a phone's own keyboard: a tap opens it, and its confirmed text goes to MyChat.
class MobileTextInput : public Component {
 public:
  Ref<TextField> inputfield;
  std::unique_ptr<ScreenKeyboard> keyboard;

  MobileTextInput();
  ~MobileTextInput() override;

  void OnClick();

 private:
  void OnStart() override;
  void EndEdit();
};

}  // namespace vorn
