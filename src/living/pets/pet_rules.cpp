/*
 * Works out a pet's status from time away and treats, and reads commands from chat lines, using
 * only its arguments and keeping no state between calls. The whole hours counted from a date are
 * in the form the decay takes, and the status that results is what the grade, effect and hint
 * functions cut into bands. A chat line runs through ordered word groups, and the first hit
 * decides.
 */
#include "living/pets/pet_rules.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <span>

#include "platform/storage/utf8.h"

namespace vorn::pet_rules {
namespace {

constexpr int64_t kFirstDecayHour = 2;
constexpr int64_t kDecayPerHour = 2;
constexpr int64_t kDecayBase = 8;
constexpr size_t kLongestCommand = 10;
constexpr char32_t kFirstAstral = 0x10000;

using Words = std::span<const std::string_view>;

constexpr std::string_view kPicnic[] = {"산책"};
constexpr std::string_view kStop[] = {"기다려", "멈춰", "정지", "그만"};
constexpr std::string_view kJump[] = {"점프", "뛰어", "이쁘", "귀엽", "귀여"};
constexpr std::string_view kPlay[] = {"손", "발", "개인기", "춤"};
constexpr std::string_view kSit[] = {"앉아"};
constexpr std::string_view kStand[] = {"일어서", "일어나"};
constexpr std::string_view kRest[] = {"쉬어", "휴식", "쉴", "엎드려"};
// "일어" also begins both words of kStand, so "일어나" means Stand only because that group is tried
// before this one.
constexpr std::string_view kCome[] = {"이리", "일어", "어디", "어딨", "어딧", "따라"};
constexpr std::string_view kOut[] = {"저리가", "오지마"};
constexpr std::string_view kSmile[] = {"웃어", "찰칵", "브이"};

struct Group {
  Command command;
  Words words;
};

// The order settles lines with words of two groups: "춤 그만" is Stop, not Play. kCome and kOut stay
// outside because the pet's name is tried after these groups and before those two.
constexpr std::array kGroups{
    Group{Command::Picnic, kPicnic}, Group{Command::Stop, kStop}, Group{Command::Jump, kJump},
    Group{Command::Play, kPlay},     Group{Command::Sit, kSit},   Group{Command::Stand, kStand},
    Group{Command::Rest, kRest},
};

bool HasAny(std::string_view line, Words words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return line.find(word) != std::string_view::npos; });
}

}  // namespace

std::map<PetType, VornAIPetData> ByKind(std::span<const VornAIPetData> records) {
  std::map<PetType, VornAIPetData> kinds;
  for (const VornAIPetData& record : records) kinds[record.PetType()] = record;
  return kinds;
}

int64_t WholeHoursSince(const DateTime& since, Calendar::Moment now) {
  if (since.moment == DateTime::kZero || now <= since.moment) return 0;
  return std::chrono::duration_cast<std::chrono::hours>(now - since.moment).count();
}

// Five hours cost 5 * 2 + 8 = 18, so 100 becomes 82; two hours cost 12, so 10 becomes 0.
int32_t Decayed(int32_t status, int64_t hours) {
  if (hours < kFirstDecayHour) return status;
  // Years away would overflow the plain sum; anything past the status is all of it.
  const int64_t loss = std::min<int64_t>(hours, kMaxStatus) * kDecayPerHour + kDecayBase;
  return static_cast<int32_t>(std::max<int64_t>(0, status - loss));
}

int32_t Raised(int32_t status) {
  // The sum is widened to 64 bits so that a huge status cannot overflow before the clamp; 95 gives
  // 100.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{status} + kTreatPoints, 0, kMaxStatus));
}

const char* MoodGrade(int32_t status) {
  if (status < 20) return "20";
  if (status < 40) return "40";
  if (status < 60) return "60";
  return "80";
}

int MoodEffect(int32_t status) {
  if (status < 60) return -1;
  return status < 80 ? 0 : 1;
}

const char* StatusHint(int32_t status) {
  if (status < 40) return "펫과 함께 산책 하세요.";
  if (status < 60) return "펫에게 간식을 주세요.";
  if (status < 80) return "펫과 함께 시간을 보내세요.";
  return "";
}

size_t Utf16Length(std::string_view text) {
  const std::u32string points = Utf8::Decode(text);
  // A code point from 0x10000 up takes two UTF-16 units, so it is counted a second time here.
  return points.size() + std::ranges::count_if(points, [](char32_t point) { return point >= kFirstAstral; });
}

Command MatchCommand(std::string_view line, std::string_view petName) {
  if (Utf16Length(line) > kLongestCommand) return Command::None;
  for (const Group& group : kGroups) {
    if (HasAny(line, group.words)) return group.command;
  }
  // An empty string is found in any line, so without the first check a nameless pet would take
  // every line left over as Come.
  if (!petName.empty() && line.find(petName) != std::string_view::npos) return Command::Come;
  if (HasAny(line, kCome)) return Command::Come;
  if (HasAny(line, kOut)) return Command::Out;
  return Command::None;
}

bool AsksSmile(std::string_view line) { return HasAny(line, kSmile); }

}  // namespace vorn::pet_rules
