#pragma once

#include <string>

#include "platform/widgets/text_field.h"

// Reminders about the player's pet, at 08:00, 12:00 and 18:00. `status` is the pet's condition now, higher for a
// happier one; a reminder is worded for the condition expected at its time.
namespace vorn {

class LocalPushSystem : public Component {
 public:
  /// The local setting: 0 switches the reminders off.
  static constexpr const char* NOTIFICATION_KEY = "NOTIFICATION_KEY";

  /// Schedules the reminders, unless the player has switched them off.
  void RegisterNotification(int status);
  /// Replaces all that is scheduled with a week of reminders.
  void RegisterNotificationAndroid(int status);
  void SendNotificationAndroid(Calendar::Moment fireTime, int status);

 private:
  void OnCreate() override { AddCommand("RegisterNotification", &LocalPushSystem::RegisterNotification); }
};

/// The developers' variant: one day of reminders whatever the player's setting, and ways to try the device's service.
class LocalPushManager : public Component {
 public:
  static constexpr const char* ChannelId = "daily_channel";

  Ref<TextField> inputField_Title, inputField_Explain, inputField_Time;

  void RegisterNotification(int status) { RegisterNotificationAndroid(status); }
  void RegisterNotificationAndroid(int status);
  void SendNotificationAndroid(Calendar::Moment fireTime, int status);

  void CreateNotificationChannel();
  /// Repeats every two minutes, and replaces the one whose id the local setting `key` holds.
  void ScheduleDailyNotification(const std::string& key, const std::string& title, const std::string& message, int hour,
                                 int minute);
  /// Today's, or tomorrow's once that has passed.
  static Calendar::Moment GetNextNotificationTime(int hour, int minute);
  /// Not shown while the player is looking at the game.
  void SendNotification(const std::string& title, const std::string& text, Calendar::Moment time);
  void CancelAllNotifications();
  /// Schedules what the three fields say, the time in whole seconds from now.
  void asdf();

 private:
  void OnCreate() override;
};

}  // namespace vorn
