/*
 * Builds the notice, gift and news dialogs on one layer and lists them in the VornPopupManager
 * that sits there. Each starts hidden, and its cross and closing buttons go through the popup's
 * own Exit. The manager is made first, because buttons of the notice and the news connect to it.
 */
#include "scenes/city/postcards.h"
#include "scenes/hud/hud_parts.h"
#include "ui/popups/event_banner.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kBannerSize{880, 495};

struct Banner {
  Localized title, line;
};
/// One for each of kPostcardZones.
const Banner kBanners[std::size(kPostcardZones)] = {
    {{.ko = "서울에서 만나요", .en = "Meet you in Seoul"},
     {.ko = "강변을 걷고 놀이공원에서 관람차를 타 보세요.", .en = "Stroll by the river and ride the big wheel."}},
    {{.ko = "부산 바다로 떠나요", .en = "A day by the sea in Busan"},
     {.ko = "해변과 항구가 기다리고 있어요.", .en = "The beach and the harbour are waiting."}},
    {{.ko = "오늘의 한 장", .en = "Your picture of the day"},
     {.ko = "카메라 버튼으로 멋진 풍경을 남겨 보세요.", .en = "Find a view you love, and tap the camera."}},
};

// Turns on markup and centres the label, for texts that a popup fills in.
Label& Rich(Label& label) {
  label.richText = true;
  return Centred(label);
}

/// A hidden dialog that the cross closes through the popup.
template <class PopUp>
std::pair<PopUp&, Object&> PopUpDialog(Object& parent, std::string name, const Localized& title, float width) {
  const DialogParts dialog = Dialog(parent, std::move(name), title, {width, 0}, Closing::Manual);
  auto& popUp = StartHidden(dialog.root).Add<PopUp>();
  // The dialog is set to close manually, so this connection is what ties the cross to the popup.
  dialog.close.onClick.Connect(popUp, &PopUp::Exit);
  // The pair holds references, so callers that unpack it work on the objects themselves and not on
  // copies.
  return {popUp, dialog.body};
}

NoticePopUp& BuildNotice(Object& parent, VornPopupManager& manager) {
  const auto [notice, card] = PopUpDialog<NoticePopUp>(parent, "NoticePopUp", {.ko = "알림", .en = "Notice"}, 880);
  // Headline, message and detail.
  notice.texts = {Rich(Strong(card, {})), Rich(Body(card, {})), Rich(Caption(card, {}))};
  Object& choices = ButtonRow(card);
  SecondaryButton(choices, {.ko = "닫기", .en = "Close"}).onClick.Connect(notice, &NoticePopUp::Exit);
  // The only button here that goes to the manager instead of the notice, and it doesn't call Exit
  // itself.
  PrimaryButton(choices, {.ko = "처음 화면으로", .en = "Back to the title"})
      .onClick.Connect(manager, &VornPopupManager::ResetartMobile);
  return notice;
}

ItemGetPopUp& BuildItemPopUp(Object& parent) {
  constexpr float kGlowSize = 288;
  const auto [item, card] =
      PopUpDialog<ItemGetPopUp>(parent, "ItemGetPopUp", {.ko = "선물 도착!", .en = "For you!"}, 720);
  Picture& glow = Sized(Box(card, "Glow", kCoin.WithAlpha(0.2f), kRound), Vec2(kGlowSize));
  item.image = Photo(glow.object, "Item", {}, Vec2(kGlowSize));
  Label& message = Rich(Strong(card, {}));
  // The caption is settled in the language in force now and passed on as fixed text. The name is
  // given explicitly, since TitledButton would take it from the caption.
  Button& take = Named(SecondaryButton(card, Verbatim(Localized{.ko = "확인", .en = "OK"}.Get())), "Take");
  take.onClick.Connect(item, &ItemGetPopUp::Exit);
  // The second text is the button's caption.
  item.texts = {message, Rich(LabelOf(take))};
  return item;
}

void BuildBanners(Object& card) {
  Object& window = Sized(card.AddChild("Banners"), kBannerSize);
  // Cuts the banners to the rounded window, as they are made with square corners of their own.
  window.Add<UiMask>().cornerRadius = kRadius;
  auto& slider = window.Add<EventPopUpSliderEfx>();
  slider.waitTime = 3;
  // kBanners takes its length from kPostcardZones, so one index fits both. A zone added without
  // its row still compiles, but its banner has empty captions; a row too many doesn't compile.
  for (size_t i = 0; i < std::size(kBanners); ++i) {
    Picture& picture = Photo(window, "Banner", {}, kBannerSize);
    Object& caption = Place(HudPanel(picture.object, "Caption"), Anchor::BottomLeft, Vec2(kMargin));
    // Nearly solid ink keeps the caption readable over any postcard.
    caption.Get<Picture>()->color = kInk.WithAlpha(0.85f);
    Heading(caption, kBanners[i].title);
    Caption(caption, kBanners[i].line);
    slider.images.emplace_back(picture);
    // Pushed in step with images, so that entry i of both lists belongs to the same banner.
    slider.spriteKor.push_back(Postcard(kPostcardZones[i], window));
  }
  // The captions carry the language.
  slider.spriteEng = slider.spriteKor;
}

EventPopUp& BuildEventPopUp(Object& parent, VornPopupManager& manager) {
  // The banner's width plus the card's padding on both sides: 880 + 2 * kCardPadding.
  const auto [event, card] = PopUpDialog<EventPopUp>(
      parent, "EventPopUp", {.ko = "오늘의 소식", .en = "What's on today"}, kBannerSize.x + 2 * kCardPadding);
  BuildBanners(card);
  Object& choices = ButtonRow(card);
  Button& enough = SecondaryButton(choices, {.ko = "오늘은 그만 보기", .en = "Not again today"});
  // Two handlers on one button: one tells the manager not to repeat the news, the other closes it.
  // The plain close button has only the second.
  enough.onClick.Connect(manager, &VornPopupManager::Btn_OffEventPopUpRepeat);
  enough.onClick.Connect(event, &EventPopUp::Exit);
  PrimaryButton(choices, {.ko = "닫기", .en = "Close"}).onClick.Connect(event, &EventPopUp::Exit);
  return event;
}

}  // namespace

VornPopupManager& BuildPopups(Object& parent) {
  Object& layer = Layer(parent, "Popups");
  auto& manager = layer.Add<VornPopupManager>();
  // The notice is made last, so that it lies over the others.
  VornUIPopUp& event = BuildEventPopUp(layer, manager);
  VornUIPopUp& item = BuildItemPopUp(layer);
  // The list runs notice, gift, news, which is the reverse of the order in which they are made.
  // BuildNotice runs inside this line, after the other two exist.
  manager.popUps = {BuildNotice(layer, manager), item, event};
  return manager;
}

}  // namespace vorn
