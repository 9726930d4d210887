/*
 * Builds the foldable quest board and gives its QuestManager the frames, the fold toggle and the
 * list to work with. Cards are not made here: the manager receives BuildCard as a named builder,
 * and each card's QuestViewer receives BuildRewardIcon in the same way, so cards and their reward
 * icons can be built as needed.
 */
#include "quests/quest_board.h"
#include "scenes/kit/kit.h"
#include "scenes/quests/quest_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kBoardWidth = 620, kSubWidth = 580, kRewardIconSize = 56, kCardHeight = 250;
/// Under the portrait and the sky buttons, clear of the joystick.
constexpr float kBoardTop = 280;

void BuildRewardIcon(Object& root) {
  Object& holder = Row(root, kStep / 2);
  auto& viewer = root.Add<RewardViewer>();
  viewer.rewardImage = Sized(Box(holder, "Icon", kWhite, 0), Vec2(kRewardIconSize));
  viewer.rewardImage->preserveAspect = true;
  viewer.rewardValue = Strong(holder, {});
  Stretch(holder);
  // The root needs its own size because the holder only stretches to fill it: 56 * 2.4 = 134.4
  // wide and 56 high, which leaves room for the value beside the icon.
  Sized(root, {kRewardIconSize * 2.4f, kRewardIconSize});
}

void BuildCard(Object& root) {
  Object& card = Stretch(ListRow(root, "QuestCard"));
  auto& viewer = root.Add<QuestViewer>();
  viewer.canvasGroup = root.Add<UiGroup>();
  Object& words = Flex(Column(card, kStep));
  viewer.questName = Strong(words, {});
  viewer.questDescription = Caption(words, {});
  viewer.RewardImageRoot = Row(words, kStep);
  viewer.RewardImage = {"RewardIcon", BuildRewardIcon};
  viewer.succeed = Sized(Named(PrimaryButton(card, Verbatim("받기")), "ClaimQuest"), {140, kTapSize});
  // The list is inset by one step on either side, and the card is a further step narrower than
  // that.
  Sized(root, {kSubWidth - 3 * kStep, kCardHeight});
}

}  // namespace

void BuildQuestBoard(const CityHud& hud) {
  Object& main = Place(Named(HudPanel(hud.playLayer, "QuestBoard"), "QuestBoard"), Anchor::TopLeft,
                       {kMargin, kBoardTop}, {kBoardWidth, QuestManager::kFoldedHeight});
  // The board starts at its folded height, and the mask clips whatever reaches beyond it.
  main.Add<UiMask>();
  LayoutOf(main).padding = kStep;
  Object& header = Sized(Row(main, kStep), {kBoardWidth - 2 * kStep, 64});
  Tinted(Icon(header, "assignment"), kWhite);
  Flex(Tinted(Strong(header, Verbatim("퀘스트 보드")), kWhite));
  Toggle& fold = Named(CheckBox(header, Verbatim("펼치기")), "FoldQuests");

  Object& sub = Sized(Box(main, "QuestFrame", kPage, kRadius).object, {kSubWidth, 0});
  ScrollView& list = Stretch(ScrollList(sub, "Quests", kStep), Padding(kStep));

  auto& board = main.Add<QuestManager>();
  board.mainFrame = RectOf(main);
  board.subFrame = RectOf(sub);
  board.foldButton = fold;
  board.RootContent = list.content->object;
  board.Content = {"QuestCard", BuildCard};
}

}  // namespace vorn
