#include "platform/device/notifications.h"

#include <map>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

struct Stored {
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  int lastId = 0;
  JSON_FIELDS(channels, scheduled, lastId)
};

Path File() { return Device::DataFolder() / "notifications.json"; }

Stored& Store() {
  static Stored stored;
  static Path loaded;
  if (std::exchange(loaded, File()) == File()) return stored;
  stored = {};
  try {
    if (const auto content = ReadFile(File())) stored = ParseJson<Stored>(AsText(*content));
  } catch (const JsonError&) {
    Log::Warning("The stored reminders were damaged and are dropped");
  }
  return stored;
}

/// Saves once for all the changes of a frame: a week of reminders is scheduled at a time.
struct Saver : Tracked {
  Saver() {
    Runtime::On(Phase::FrameEnd).Connect(*this, &Saver::Save);
    Runtime::OnShutdown().Connect(*this, &Saver::Save);
  }
  void Save() {
    if (!std::exchange(pending, false)) return;
    if (!WriteFile(File(), AsBytes(DumpJson(Store())), FileAccess::OwnerOnly))
      Log::Warning("Cannot store the reminders");
  }
  bool pending = false;
};

void SaveSoon() {
  static Saver saver;
  saver.pending = true;
}

}  // namespace

void Notifications::RegisterChannel(NotificationChannel channel) {
  std::erase_if(Store().channels, [&](const NotificationChannel& it) { return it.id == channel.id; });
  Store().channels.push_back(std::move(channel));
  SaveSoon();
}

int Notifications::Schedule(Notification notification, Calendar::Moment fireTime) {
  notification.id = ++Store().lastId;
  notification.fireMilliseconds = fireTime.time_since_epoch().count();
  Store().scheduled.push_back(std::move(notification));
  SaveSoon();
  return Store().lastId;
}

void Notifications::Cancel(int id) {
  if (std::erase_if(Store().scheduled, [&](const Notification& it) { return it.id == id; }) > 0) SaveSoon();
}

void Notifications::CancelAll() {
  Store().scheduled.clear();
  SaveSoon();
}

std::vector<Notification> Notifications::Scheduled() { return Store().scheduled; }

void Notifications::ShowDue(bool gameInForeground) {
  const int64_t now = Calendar::Now().time_since_epoch().count();
  std::map<std::string, Notification> newest;
  for (Notification& due : Store().scheduled) {
    if (due.fireMilliseconds > now) continue;
    if (due.fireMilliseconds >= newest[due.channel].fireMilliseconds) newest[due.channel] = due;
    if (due.repeatSeconds > 0) due.fireMilliseconds = now + due.repeatSeconds * int64_t{1000};
  }
  if (newest.empty()) return;
  std::erase_if(Store().scheduled, [&](const Notification& it) { return it.fireMilliseconds <= now; });
  SaveSoon();
  for (const NotificationChannel& channel : std::vector(Store().channels)) {
    const auto due = newest.find(channel.id);
    if (due == newest.end() || channel.importance == NotificationChannel::Importance::None) continue;
    if (due->second.showInForeground || !gameInForeground) Device::ShowNotice(due->second.title, due->second.text);
  }
}

}  // namespace vorn
