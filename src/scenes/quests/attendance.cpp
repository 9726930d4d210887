/*
 * Builds the daily reward window and its button in the HUD. DayAwardController sits on the
 * dialog's root and receives the slots, tabs, pages and claim button through its fields. Opening
 * and closing both go through the main menu's popup switch, so the dialog has to be entered in the
 * menu's list.
 */
#include "platform/scene/resources.h"
#include "quests/day_award_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/quests/quest_parts.h"

namespace vorn {
namespace {

using namespace theme;
using MainMenuPopup = MobileMainMenuController::MainMenuPopup;

// Seven slots of 136 take 952 units, to which the dialog's width adds six steps and two paddings.
// More days or wider slots widen the dialog too.
constexpr int kDays = 7;
constexpr Vec2 kSlotSize{136, 200}, kPictureSize{72, 72};
/// As wide as the row of days, so that the row fills it.
constexpr float kDialogWidth = kDays * kSlotSize.x + (kDays - 1) * kStep + 2 * kCardPadding;

// Appends one entry to each of the controller's three lists, so the days must be built in order
// from 0 for an index to mean the same day in all. Only names and captions count from 1.
void BuildDay(Object& days, DayAwardController& award, int day) {
  Object& slot = Sized(Card(days, fmt::format("Day{}", day + 1)), kSlotSize);
  LayoutOf(slot).padding = kStep;
  LayoutOf(slot).spacing = kStep / 2;
  Centred(Caption(slot, {.ko = fmt::format("{}일차", day + 1), .en = fmt::format("Day {}", day + 1)}));
  // The holder keeps picture and mark out of the slot's own layout: both stretch over the same 72
  // by 72 square, with the mark on top.
  Object& holder = Sized(Box(slot, "Reward", kClear, 0).object, kPictureSize);
  Picture& picture = Stretch(Box(holder, "Picture", kWhite, 0));
  picture.sprite = Resources<Sprite>::Load("ItemThumbnail/Event/gift1");
  picture.preserveAspect = true;
  award.AwardImages.emplace_back(picture);
  Picture& mark = Stretch(Box(holder, "Claimed", kWhite, 0));
  mark.preserveAspect = true;
  award.AwardGet.emplace_back(mark);
  mark.object.SetActive(false);
  award.Texts.emplace_back(Centred(Strong(slot, Verbatim("-"))));
}

}  // namespace

void BuildAttendance(const CityHud& hud) {
  const DialogParts dialog =
      Dialog(hud.windows, "DailyReward", {.ko = "출석 보상", .en = "Daily reward"}, {kDialogWidth, 0}, Closing::Manual);
  Named(dialog.close, "CloseDailyReward");
  // Asking for None closes the dialog through the menu, which Closing::Manual leaves room for.
  // Hiding it directly would bypass the menu.
  dialog.close.onClick.Connect(hud.menus, &MobileMainMenuController::Btn_ActiveMenuPopup, MainMenuPopup::None);
  StartHidden(dialog.root);
  auto& award = dialog.root.Add<DayAwardController>();
  // Positions matter here: the coin is 0 and the claimed mark 3, with 1 and 2 left null.
  award.pictures = {Resources<Sprite>::Load("Attendance/coin"), nullptr, nullptr,
                    Resources<Sprite>::Load("Attendance/claimed")};

  Object& tabs = Row(dialog.body, kGap);
  const Localized titles[] = {{.ko = "출석 보상", .en = "Days"}, {.ko = "보상 안내", .en = "What you get"}};
  // The tab's number is the index for its button, label, underline and page alike: 0 is the days,
  // 1 the explanation.
  for (int tab = 0; tab < 2; ++tab) {
    Object& column = Column(tabs, kStep / 2);
    Button& button = Named(TextButton(column, titles[tab]), fmt::format("Tab{}", tab));
    award.menuTab[tab] = button;
    award.menuTabText[tab] = LabelOf(button);
    Picture& underline = Sized(Box(column, "Underline", Color::Hex(0xFDA58F), kRound), {200, 6});
    award.line[tab] = underline.object;
  }
  // The colours set here, and the second page and underline hidden below, together show the first
  // tab as chosen. To open on the other tab, change all of them.
  award.menuTabText[1]->color = award.normalTextColor;
  award.menuTabText[0]->color = award.hightLightColor;

  Object& daysPage = Column(dialog.body, kGap);
  award.content[0] = daysPage;
  Object& days = Row(daysPage, kStep);
  for (int day = 0; day < kDays; ++day) BuildDay(days, award, day);
  Object& claimRow = ButtonRow(daysPage);
  Button& claim = Sized(Named(PrimaryButton(claimRow, {.ko = "보상 받기", .en = "Get"}), "ClaimDaily"), {320, 0});
  award.GetAward = claim;
  award.claimedText = CodeDriven(LabelOf(claim), {.ko = "보상 받기", .en = "Get"});

  Object& about = Column(dialog.body, kGap);
  award.content[1] = about;
  Body(about, {.ko = "하루에 한 번, 그날의 보상을 받을 수 있어요. 날짜 칸에 적힌 만큼 보른코인이 들어와요.",
               .en = "Once a day you can claim that day's reward: the coins written in its slot."});
  Object& tickets = Row(about, kGap);
  Sized(Photo(tickets, "Ticket", Resources<Sprite>::Load("ItemThumbnail/Event/ticket"), Vec2(kTapSize)),
        Vec2(kTapSize));
  Flex(
      Body(tickets, {.ko = "서울과 부산에서 받으면 룰렛 티켓 3장도 함께 드려요. 룰렛은 이벤트 광장에서 돌릴 수 있어요.",
                     .en = "Claimed in Seoul or Busan, it also brings three roulette tickets, to spin at the event "
                           "square's wheel."}));
  about.SetActive(false);
  award.line[1]->SetActive(false);

  // The key must match the value that the button below sends, for that value is all the menu gets
  // to find the dialog.
  hud.menus.MainMenuPopupList[MainMenuPopup::DailyReward] = dialog.root;
  Named(HudButton(hud.secondMenuRow, "event_available", kTapSize), "DailyRewardButton")
      .onClick.Connect(hud.menus, &MobileMainMenuController::Btn_ActiveMenuPopup, MainMenuPopup::DailyReward);
}

}  // namespace vorn
