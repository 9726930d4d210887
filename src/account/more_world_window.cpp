#include "account/more_world_window.h"

#include "backend/server_manager.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

constexpr Color kOtherTab = Color::Hex(0x747474), kChosenTab = Color::Hex(0xFD9189);

}  // namespace

void MoreWorldWindow::OnCreate() {
  tabs[0].Advance();
  GetData(0);
}

void MoreWorldWindow::GetData(int index) {
  WorldPaging& tab = tabs[index];
  const std::optional<int32_t> page = tab.Request();
  if (!page) return;
  Log::Info("GetData : {} : {} : {} : {} : {}", index, *page, sortList[index], tab.currentCount,
            WorldPaging::kPageSize);
  ServerManager::Inst()->GetAllMyWorldData(
      *page, WorldPaging::kPageSize, sortList[index],
      {*this, [this, index](const std::optional<MyWorldAllDataResponse>& reply) { OnPage(index, reply); }});
}

void MoreWorldWindow::OnPage(int index, const std::optional<MyWorldAllDataResponse>& reply) {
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
  scrollView[currentTab]->object.SetActive(false);
  scrollView[index]->object.SetActive(true);
  tabText[currentTab]->color = kOtherTab;
  tabText[currentTab]->font = Font::Regular;
  tabText[index]->color = kChosenTab;
  tabText[index]->font = Font::Bold;
  currentTab = index;
}

}  // namespace vorn
