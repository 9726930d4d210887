/*
 * Gathers the scene's buildings into stories, asks the server about each and pages through them as
 * cards. Answers come back one by one through Note, which stores the value, counts it and tries to
 * sort. Once the count reaches the number of stories, sorting also shows an article. Paging
 * replaces the current card and moves a wrapping index. The opening and closing animation runs
 * apart from this and changes just the object's scale and rotation.
 */
#include "map/news/news_paper.h"

#include <cstdio>

#include "backend/server_manager.h"
#include "core/yielder.h"
#include "map/news/article.h"
#include "platform/math/sort.h"
#include "platform/widgets/pointer.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr float kHalfOpen = 0.5f;
constexpr float kScalePerSecond = 2;
constexpr float kStepSeconds = 0.005f;

}  // namespace

void NewsPaper::OnCreate() {
  object.GetOrAdd<PointerTarget>().onClick.Connect(*this, &NewsPaper::OnPointerClick);
  AddCommand("GetAllLikeCount", &NewsPaper::GetAllLikeCount);
}

void NewsPaper::OnPointerClick() { Widgets::Select(&object); }

void NewsPaper::InitNews() {
  if (!voxels.empty()) return;
  for (const Ref<VornVoxelObject>& building : Object::FindAllOfType<VornVoxelObject>()) {
    // Pooled buildings are not in use, and one without an id could not be asked about, since the
    // requests go by id.
    if (!building->IsInPool() && !building->voxelObjectData->_id.empty()) voxels.push_back({building});
  }
  GetAllDate();
}

void NewsPaper::GetAllDate() {
  for (int index = 0; index < std::ssize(voxels); ++index) GetDate(index);
}

void NewsPaper::GetDate(int index) {
  const Ref<VornVoxelObject> building = voxels.at(index).building;
  if (!building) return;
  const auto note = [this, building](const OwnershipHistory& history) {
    // The last entry of the history supplies the date. An empty history gives 0, which sorts
    // behind every dated building.
    Note(building, &Story::date, history.data.empty() ? 0 : DateKey(history.data.back().startedAt));
  };
  ServerManager::Inst()->GetVoxelOwnershipHistory(building->GetVoxelObjectData()._id, {*this, note});
}

// Packs the date so that comparing integers compares dates: "2023-04-15T10:00" becomes 2023 *
// 10000 + 4 * 100 + 15 = 20230415. Text after the day is ignored.
int NewsPaper::DateKey(std::string_view startedAt) {
  int year = 0, month = 0, day = 0;
  if (std::sscanf(std::string(startedAt).c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3) return 0;
  // The scan accepts a minus sign within a field, so negative parts are turned into the unknown
  // date here.
  return std::min({year, month, day}) < 0 ? 0 : year * 10000 + month * 100 + day;
}

void NewsPaper::GetAllLikeCount() {
  for (int index = 0; index < std::ssize(voxels); ++index) GetLikeCount(index);
}

void NewsPaper::GetLikeCount(int index) {
  const Ref<VornVoxelObject> building = voxels.at(index).building;
  if (!building) return;
  const auto note = [this, building](const LikeCount& reply) { Note(building, &Story::likes, reply.count); };
  ServerManager::Inst()->VoxelObjectLikeCountData(building->GetVoxelObjectData()._id, {*this, note});
}

void NewsPaper::Note(const Ref<VornVoxelObject>& building, int Story::* field, int value) {
  for (Story& story : voxels) {
    if (story.building.Get() == building.Get()) story.*field = value;
  }
  // Counts answers, not buildings, and is never set back. With three stories the first two date
  // answers are merely stored, and the third sorts and shows.
  ++VoxelCount;
  SortVoxelObjectArray();
}

void NewsPaper::SortVoxelObjectArray() {
  if (voxels.empty() || VoxelCount < std::ssize(voxels)) return;
  // The negated key puts the latest date first and the unknown 0 last. Being stable, the sort
  // keeps buildings of equal date in their former order.
  StableSortBy(voxels, [](const Story& story) { return -story.date; });
  Bt_NextArticle();
}

void NewsPaper::ShowArticle(int step) {
  if (Article) Article->DestroyNow();
  // Buildings may have been destroyed since they were gathered. Their stories go before the count
  // is taken, so the index below always meets a live one.
  std::erase_if(voxels, [](const Story& story) { return !story.building; });
  if (voxels.empty()) return InitNews();

  const int count = static_cast<int>(voxels.size());
  Article = Instantiate(ArticleTemplate, {.parent = &object});
  // The list may have shrunk since the index was stored, hence the modulo. The class name is
  // qualified because the member Article hides it here.
  Article->Get<vorn::Article>()->SetArticle(*voxels[currentIndex % count].building);
  // Adding the count keeps a backward step from going negative: from 0 of 5, (0 - 1 + 5) % 5 is 4.
  currentIndex = (currentIndex + step + count) % count;
}

void NewsPaper::OpenNews() { Animate(object.LocalScale().x < kHalfOpen); }

Routine NewsPaper::Spin(bool open) {
  // Opening starts at half size and so takes about a quarter of a second; closing starts from the
  // present size, half a second from full.
  float scale = open ? kHalfOpen : object.LocalScale().x;
  while (open ? scale < 1 : scale > 0) {
    scale += (open ? kScalePerSecond : -kScalePerSecond) * Time::Delta();
    // The last step may overshoot 0 or 1, so the scale is clamped.
    object.SetLocalScale(Vec3(Clamp01(scale)));
    object.Rotate(kForward * Rotspeed * Time::Delta());
    co_await Yielder::Get(kStepSeconds);
  }
  // Ends at the exact scale and removes the rotation that the spin has left.
  Settle(open ? 1 : 0);
  // Raised when a closing spin runs to its end; OnDisable shrinks the paper without it.
  if (!open) onClosed();
}

}  // namespace vorn
