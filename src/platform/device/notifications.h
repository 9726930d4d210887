#pragma once

#include <string>
#include <vector>

#include "platform/json/record.h"
#include "platform/scene/time.h"

namespace vorn {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  JSON_FIELDS(id, name, description, importance)
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  bool showInForeground = true;
  int repeatSeconds = 0;
  // Schedule sets these two.
  int id = 0;
  int64_t fireMilliseconds = 0;
  JSON_FIELDS(channel, title, text, smallIcon, largeIcon, showInForeground, repeatSeconds, id, fireMilliseconds)
};

/// Reminders, stored in the profile. A desktop has nothing that shows them for a closed game, so those that came due
/// meanwhile show at the next start, as the newest of each channel. One on a channel that is not registered never
/// shows.
struct Notifications {
  static void RegisterChannel(NotificationChannel channel);
  /// Returns its id.
  static int Schedule(Notification notification, Calendar::Moment fireTime);
  static void Cancel(int id);
  static void CancelAll();
  /// In the order they were scheduled.
  static std::vector<Notification> Scheduled();

  /// The program calls this about once a second.
  static void ShowDue(bool gameInForeground);
};

}  // namespace vorn
