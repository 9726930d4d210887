#pragma once

#include <array>
#include <string>

#include "account/world_cards.h"
#include "account/world_paging.h"
#include "platform/scene/templates.h"
#include "platform/widgets/scroll_view.h"

namespace vorn {

/// Browses everyone's personal worlds in three orders, a tab each, filled page by page as the player scrolls. Cards
/// are only ever added: hiding the window or switching tabs keeps them, and nothing reloads a tab.
class MoreWorldWindow : public Component {
 public:
  static constexpr int kTabCount = 3;
  static constexpr std::array<const char*, kTabCount> sortList{"newest", "like", "visit"};
  /// The label of a tab not chosen, and of the chosen one.
  static constexpr Color kOtherTab = Color::Hex(0x747474), kChosenTab = Color::Hex(0xFD9189);

  /// Makes a card; its root carries a `MyWorldWindow`.
  Template worldWindowTemplate;
  /// Per tab: the content that receives the cards, the view shown while the tab is selected, the tab's label, and the
  /// sentence shown while the tab has no card.
  std::array<Ref<UiRect>, kTabCount> content;
  std::array<Ref<ScrollView>, kTabCount> scrollView;
  std::array<Ref<Label>, kTabCount> tabText;
  std::array<Ref<Object>, kTabCount> emptyText;
  /// Given to each card made.
  Ref<Object> copiedToast;
  int32_t currentTab = 0;
  /// The total of the back end's last reply, whichever tab asked.
  int32_t maxCount = 0;
  std::array<WorldPaging, kTabCount> tabs;

  void Enter() { object.SetActive(true); }
  void Exit() { object.SetActive(false); }
  void ChangeTab(int index);
  void GetData(int index);
  /// The cards of a tab, in order.
  std::vector<MyWorldWindow*> Cards(int tab) const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPage(int index, const std::optional<MyWorldAllDataResponse>& reply);
  MyWorldWindow& CardAt(int tab, int index) const;
};

}  // namespace vorn
