/*
 * Fills tabs with world cards, page by page as the player scrolls. Each tab's WorldPaging holds
 * its progress: Advance moves it on, GetData sends what Request allows, and OnPage hands the reply
 * to Receive and makes a card for each position in the page that it returns. OnCreate loads tab 0
 * only; the other tabs' pages are asked for by OnFrame once ChangeTab has made them current.
 */
#include "account/more_world_window.h"

#include "backend/server_manager.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace vorn {

void MoreWorldWindow::OnCreate() {
  // For scripts: one line for each card of a tab (its world, title, likes and whether the player likes it); taps on a
  // card's like control, all in one frame; a tap on its share control, which prints what went to the chooser; and one
  // on its enter control.
  AddCommand("Cards", [this](int tab) {
    for (const MyWorldWindow* card : Cards(tab)) {
      fmt::print("{}|{}|{}|{}\n", card->worldID, card->title->text, card->likeCountValue, card->isLiked);
    }
  });
  AddCommand("Like", [this](int tab, int card, int taps) {
    for (int i = 0; i < taps; ++i) CardAt(tab, card).Like();
  });
  AddCommand("Share", [this](int tab, int card) {
    // Connected only around the tap, so shares made by hand are not printed; this counts on Share
    // raising onShare before it returns.
    Device::onShare.Connect(
        *this, [](const std::string& text, const std::string& chooser) { fmt::print("{}|{}\n", text, chooser); });
    CardAt(tab, card).Share();
    Device::onShare.Disconnect(*this);
  });
  AddCommand("Enter", [this](int tab, int card) { CardAt(tab, card).Enter(); });
  tabs[0].Advance();
  GetData(0);
}

std::vector<MyWorldWindow*> MoreWorldWindow::Cards(int tab) const {
  std::vector<MyWorldWindow*> cards;
  if (tab < 0 || tab >= kTabCount || !content[tab]) throw std::out_of_range("There is no such tab");
  for (Object* child : content[tab]->object.Children()) {
    // Children that are not cards are passed over, so a card's index counts cards only.
    if (MyWorldWindow* card = child->Get<MyWorldWindow>()) cards.push_back(card);
  }
  return cards;
}

MyWorldWindow& MoreWorldWindow::CardAt(int tab, int index) const {
  const std::vector<MyWorldWindow*> cards = Cards(tab);
  if (index < 0 || index >= std::ssize(cards)) throw std::out_of_range("There is no such card");
  return *cards[index];
}

void MoreWorldWindow::GetData(int index) {
  WorldPaging& tab = tabs[index];
  const std::optional<int32_t> page = tab.Request();
  if (!page) return;
  Log::Info("GetData : {} : {} : {} : {} : {}", index, *page, sortList[index], tab.currentCount,
            WorldPaging::kPageSize);
  // The index travels with the request, so a reply that lands after a change of tab still fills
  // the tab that asked.
  ServerManager::Inst()->GetAllMyWorldData(
      *page, WorldPaging::kPageSize, sortList[index],
      {*this, [this, index](const std::optional<MyWorldAllDataResponse>& reply) { OnPage(index, reply); }});
}

void MoreWorldWindow::OnPage(int index, const std::optional<MyWorldAllDataResponse>& reply) {
  // No reply and a reply without a result both become null, so Receive hears of failures as well
  // as pages.
  const MyWorldAllData* page = reply && reply->result ? &*reply->result : nullptr;
  const WorldPaging::Outcome outcome = tabs[index].Receive(page, maxCount);
  for (const size_t at : outcome.added) {
    const Ref<Object> card = Instantiate(worldWindowTemplate, {.parent = &content[index]->object});
    if (!card) continue;
    MyWorldWindow& window = *card->Get<MyWorldWindow>();
    window.copiedToast = copiedToast;
    window.SetData(page->data[at]);
  }
  if (emptyText[index]) emptyText[index]->SetActive(tabs[index].currentCount == 0);
  if (outcome.askAgain) GetData(index);
}

void MoreWorldWindow::OnFrame() {
  const int t = currentTab;
  if (!content[t]) return;
  const float scrolled = content[t]->AnchoredPosition().y;
  if (!tabs[t].WantsNextPage(scrolled, content[t]->Size().y, maxCount)) return;
  tabs[t].Advance();
  GetData(t);
}

void MoreWorldWindow::ChangeTab(int index) {
  // The old tab is switched off and unmarked before the new one is switched on and marked, so
  // choosing the current tab again leaves it shown and marked as chosen.
  scrollView[currentTab]->object.SetActive(false);
  scrollView[index]->object.SetActive(true);
  tabText[currentTab]->color = kOtherTab;
  tabText[currentTab]->font = Font::Regular;
  tabText[index]->color = kChosenTab;
  tabText[index]->font = Font::Bold;
  currentTab = index;
}

}  // namespace vorn
