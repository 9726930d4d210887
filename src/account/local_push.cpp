/*
 * Schedules pet reminders at fixed local hours, worded by a forecast of the pet's status. Both
 * components clear the schedule with StartAfresh, take fire times from NextTimeOfDay and build the
 * text in Reminder, which asks PredictedStatus how far the status will have dropped. The text is
 * settled at scheduling, so a later change of status or username shows only after registering
 * again.
 */
#include "account/local_push.h"

#include <charconv>

#include "backend/server_manager.h"
#include "platform/device/notifications.h"
#include "platform/log/log.h"
#include "platform/storage/local_settings.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr const char* kReminderChannel = "channel_id";
constexpr const char* kSmallIcon = "icon_1";
constexpr int kReminderHours[] = {8, 12, 18};

struct Phrases {
  const char *happy, *lonely, *hungry;
};

// Cancels everything scheduled, the daily notification included, and registers the channel before
// a reminder names it.
void StartAfresh() {
  Notifications::CancelAll();
  Notifications::RegisterChannel(
      {kReminderChannel, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
}

/// Counted in the wall clock's days, which need not be 24 hours long.
Calendar::Moment NextTimeOfDay(int hour, int minute, int daysLater = 0) {
  const Calendar::Date today = Calendar::Local();
  Calendar::Date date{.year = today.year, .month = today.month, .day = today.day, .hour = hour, .minute = minute};
  // At 13:00 the 12 o'clock slot has passed, so daysLater 2 lands three days ahead, while the 18
  // o'clock slot lands two days ahead. The day may run past the month's end, as 30 + 3 = 33, and
  // FromLocal is relied on to carry it over.
  date.day += daysLater + (Calendar::Now() > Calendar::FromLocal(date) ? 1 : 0);
  return Calendar::FromLocal(date);
}

/// Whole days of the wait do not count.
int PredictedStatus(int status, Calendar::Moment fireTime) {
  constexpr int kLossPerHour = 2, kFirstLoss = 8, kHoursPerDay = 24;
  // A wait of 34 hours 30 minutes counts as 34 % 24 = 10, so a status of 100 becomes 100 - 2 * 10
  // - 8 = 72. A wait of 24 hours 20 minutes gives 0 and leaves the status unchanged.
  const int hours = std::chrono::duration_cast<std::chrono::hours>(fireTime - Calendar::Now()).count() % kHoursPerDay;
  return hours >= 1 ? status - kLossPerHour * hours - kFirstLoss : status;
}

Notification Reminder(Calendar::Moment fireTime, int status, const Phrases& phrases) {
  constexpr int kHappy = 80, kLonely = 60;
  const int predicted = PredictedStatus(status, fireTime);
  // The bounds are inclusive: 80 is still happy, 72 is lonely and 59 is hungry.
  const char* phrase = predicted >= kHappy ? phrases.happy : predicted >= kLonely ? phrases.lonely : phrases.hungry;
  return {.channel = kReminderChannel,
          .title = "Lumbrovanter",
          .text = ServerManager::Inst()->loginedUserInfo.username + phrase,
          .smallIcon = kSmallIcon};
}

}  // namespace

void LocalPushSystem::RegisterNotification(int status) {
  // A missing setting reads as 1, so the reminders are on until a 0 is stored.
  if (LocalSettings::GetInt(NOTIFICATION_KEY, 1) != 0) RegisterNotificationAndroid(status);
}

void LocalPushSystem::RegisterNotificationAndroid(int status) {
  constexpr int kDays = 7;
  StartAfresh();
  for (const int hour : kReminderHours) {
    // Three hours over seven days make 21 notifications. Each hour counts from its own next
    // occurrence, so one already past today still gets seven.
    for (int day = 0; day < kDays; ++day) SendNotificationAndroid(NextTimeOfDay(hour, 0, day), status);
  }
}

void LocalPushSystem::SendNotificationAndroid(Calendar::Moment fireTime, int status) {
  constexpr Phrases kPhrases{"님, 펫과 놀아주세요", "님, 펫과 시간을 보내세요", "님, 펫이 배고프데요~ 밥주세요"};
  Notifications::Schedule(Reminder(fireTime, status, kPhrases), fireTime);
  const Calendar::Date date = Calendar::Local(fireTime);
  Log::Info("{}-{:02}-{:02} {:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute);
}

void LocalPushManager::OnCreate() {
  Log::Info("The notification centre is ready, with {} scheduled", Notifications::Scheduled().size());
  AddCommand("RegisterNotification", &LocalPushManager::RegisterNotification);
  AddCommand("CreateNotificationChannel", &LocalPushManager::CreateNotificationChannel);
  AddCommand("ScheduleDailyNotification", &LocalPushManager::ScheduleDailyNotification);
  AddCommand("CancelAllNotifications", &LocalPushManager::CancelAllNotifications);
}

void LocalPushManager::RegisterNotificationAndroid(int status) {
  StartAfresh();
  for (const int hour : kReminderHours) SendNotificationAndroid(NextTimeOfDay(hour, 0), status);
}

void LocalPushManager::SendNotificationAndroid(Calendar::Moment fireTime, int status) {
  constexpr Phrases kPhrases{"님 펫이 보고싶데요", "님 펫이 보살펴 달라고 해요", "님 하루빨리 펫 좀 보살펴주세요"};
  Notification reminder = Reminder(fireTime, status, kPhrases);
  reminder.largeIcon = "icon_0";
  Notifications::Schedule(std::move(reminder), fireTime);
}

void LocalPushManager::CreateNotificationChannel() {
  Notifications::RegisterChannel(
      {ChannelId, "Daily Notifications", "Daily reminders", NotificationChannel::Importance::High});
}

void LocalPushManager::ScheduleDailyNotification(const std::string& key, const std::string& title,
                                                 const std::string& message, int hour, int minute) {
  constexpr int kRepeatSeconds = 120;
  // The id from the last call is cancelled before the new one overwrites it; otherwise the old
  // notification would go on repeating with no id kept to stop it.
  if (LocalSettings::HasKey(key)) Notifications::Cancel(LocalSettings::GetInt(key));
  const Notification daily{.channel = ChannelId, .title = title, .text = message, .repeatSeconds = kRepeatSeconds};
  LocalSettings::SetInt(key, Notifications::Schedule(daily, GetNextNotificationTime(hour, minute)));
}

Calendar::Moment LocalPushManager::GetNextNotificationTime(int hour, int minute) { return NextTimeOfDay(hour, minute); }

void LocalPushManager::SendNotification(const std::string& title, const std::string& text, Calendar::Moment time) {
  Notifications::Schedule({.channel = "my_channel_id", .title = title, .text = text, .showInForeground = false}, time);
}

void LocalPushManager::CancelAllNotifications() { Notifications::CancelAll(); }

void LocalPushManager::asdf() {
  StartAfresh();
  const std::string typed(Trim(inputField_Time->Text()));
  int seconds = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), seconds);
  // The number must fill the whole field: "90" passes, "90s" stops at the "s", and an empty or
  // overflowing one sets error. Once all is read, end points at the terminator, which may be read
  // because typed is a std::string.
  if (error == std::errc() && *end == '\0') {
    Notifications::Schedule({.channel = kReminderChannel,
                             .title = inputField_Title->Text(),
                             .text = inputField_Explain->Text(),
                             .smallIcon = kSmallIcon},
                            Calendar::Now() + std::chrono::seconds(seconds));
  }
  inputField_Time->SetText("");
}

}  // namespace vorn
