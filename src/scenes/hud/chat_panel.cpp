#include "scenes/hud/chat_panel.h"

#include "scenes/kit/kit.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kChatWidth = 720;
/// Four lines of the shortest height show at once, so the view stays open; the rest scroll.
constexpr float kLogHeight = 4 * 35 + 2 * kStep;
constexpr int kMaxLineLength = 100;

Template LogLine() {
  return {"ChatLine", [](Object& line) {
            auto& label = line.Add<Label>();
            label.fontSize = kCaptionSize;
            label.alignment = {0, 0.5f};
            label.blocksRays = false;
            label.rect.SetSize({kChatWidth - 2 * kGap, 0});
            // Notices stand out from what the players say, which is white.
            label.color = kCoin;
            line.GetOrAdd<LayoutItem>().keepsSize = true;
          }};
}

}  // namespace

ChattingController& BuildChatPanel(Object& parent, UIManager& ui) {
  Object& panel = Place(Named(Column(parent, kStep), "chattingpannel"), Anchor::Bottom, {0, kMargin}, {kChatWidth, 0});
  // Beneath the menus, so that an open dance card lies over the log rather than under it.
  panel.SetSiblingIndex(0);
  ui.chattingpannel = panel;

  Picture& backing = Sized(Box(panel, "ChatLog", kHud, kRadius), {kChatWidth, kLogHeight});
  ScrollView& log = Stretch(ScrollList(backing.object, "Lines", 0), {kStep, kStep});
  // A glyph's overhang would be cut by the edge of the view.
  LayoutOf(log.content->object).padding = Padding(kStep, 0);

  Object& inputRow = Row(panel, kStep);
  TextField& field = Flex(HudField(inputRow, "ChatField", {.ko = "채팅을 입력하세요", .en = "Say something"}));
  field.maxLength = kMaxLineLength;
  Button& send = Named(HudButton(inputRow, "send", kTapSize), "Send");

  Object& controller = Object::Create("ChattingController");
  auto& chat = controller.Add<ChattingController>();
  chat.chatContent = log.content->object;
  chat.chatScroll = log;
  chat.instanceText = LogLine();
  chat.newInputField = field;
  chat.sendControl = send;

  // The shut field would swallow the tap that opens it.
  Picture& cover = Stretch(Box(field.object, "ChatInput", kClear, kRound));
  cover.blocksRays = true;
  auto& opener = Tappable<Button>(cover.object);
  opener.tabStop = false;
  opener.onClick.Connect(chat, &ChattingController::ActiveInputFieldOnClick);
  chat.inputCover = cover.object;
  send.onClick.Connect(chat, &ChattingController::Send);
  return chat;
}

}  // namespace vorn
