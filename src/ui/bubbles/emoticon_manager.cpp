/*
 * Finds or makes the bubble for a target and starts its display. City text bubbles are borrowed
 * from a pool and may change speakers, so their list only remembers who spoke last. The other
 * kinds go through Own, which keeps one instance per target and shows it again on later calls.
 */
#include "ui/bubbles/emoticon_manager.h"

#include "core/object_pooling_manager.h"
#include "platform/scene/resources.h"

namespace vorn {
namespace {

auto EntryOf(auto& list, Object& target) {
  return std::ranges::find_if(list, [&](const auto& entry) { return entry.first == &target; });
}

}  // namespace

void EmoticonManager::BringToFront(Object& bubble) {
  bubble.SetParent(&object, Keep::LocalPose);
  // Counted after the bubble has joined, to ask for the place behind the last sibling.
  bubble.SetSiblingIndex(object.ChildCount());
}

// Looks the target up first and instantiates `recipe` only when it has no entry. Returns null when
// there is no recipe or the copy fails, and then adds nothing to the list.
template <class Bubble>
Ref<Bubble> EmoticonManager::Own(ByTarget<Bubble>& list, Object& target, const Template* recipe) {
  auto entry = EntryOf(list, target);
  if (entry == list.end()) {
    const Ref copy = recipe ? Instantiate(*recipe) : nullptr;
    if (!copy) return nullptr;
    entry = list.insert(entry, {target, copy->template Get<Bubble>()});
  }
  const Ref bubble = entry->second;
  bubble->object.SetActive(true);
  BringToFront(bubble->object);
  bubble->SetTarget(target);
  return bubble;
}

void EmoticonManager::PopupBubbleText(std::string message, Object& target) {
  // The target's last bubble may have ended, and may be somebody else's by now.
  const auto last = EntryOf(msgCallerList, target);
  // The entry can outlive the display, so the bubble is ended only while it still follows this
  // target. Otherwise this could cut off another speaker.
  if (last != msgCallerList.end() && last->second && last->second->target == &target) last->second->End();
  // Also drops entries whose targets are gone, which keeps the list from growing with every
  // speaker that ever was.
  std::erase_if(msgCallerList, [&](const auto& entry) { return !entry.first || entry.first == &target; });

  const Ref bubble =
      ObjectPoolingManager::Inst()->LoadObjectByString<BubbleText>(BubbleText::kPoolKey, BubbleText::kTemplate);
  if (!bubble) return;
  BringToFront(bubble->object);
  bubble->SetTarget(target);
  bubble->SetChatMessage(std::move(message));
  msgCallerList.emplace_back(target, bubble);
}

void EmoticonManager::PopupBubbleTextMyWorld(std::string message, Object& target) {
  const Ref bubble = Own(msgCallerListMyWorld, target, Templates::Find(MyWorldBubbleText::kTemplate));
  if (bubble) bubble->SetChatMessage(std::move(message));
}

void EmoticonManager::PopupBubbleImage(std::string_view path, Object& target) {
  const Ref bubble = Own(imgCallerList, target, &bubbleImageObject);
  if (!bubble) return;
  bubble->SetChatImage(Resources<Sprite>::Load(path));
  bubble->Active();
}

void EmoticonManager::RemoveBubbleImage(Object& target) {
  // The entry stays for reuse. Hiding clears the bubble's `onActive`, so the next picture gets a
  // full display.
  if (const auto entry = EntryOf(imgCallerList, target); entry != imgCallerList.end())
    entry->second->object.SetActive(false);
}

void EmoticonManager::PopupBubbleSlider(Object& target) {
  const Ref slider = Own(sliderCallerList, target, &bubbleSliderObject);
  if (!slider) return;
  slider->object.SetLocalScale(Vec3(1));
  // The slider is reused, so it is connected only once; a second handler would report one finished
  // walk twice.
  if (!slider->onComplete.HasHandlers()) slider->onComplete.Connect(*this, [this] { onPicnicComplete(); });
}

}  // namespace vorn
