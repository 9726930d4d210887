#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "backend/records/pet.h"

// The personal pet's arithmetic and its reading of chat lines, as plain code for the pet, the tests and the fuzzer.
namespace vorn::pet_rules {

inline constexpr int32_t kMaxStatus = 100;
/// What a treat or a finished walk adds.
inline constexpr int32_t kTreatPoints = 10;

/// The user's records by kind, as the back end listed them: of several of one kind the last wins, and records of other
/// products land under None.
std::map<PetType, VornAIPetData> ByKind(std::span<const VornAIPetData> records);

/// The whole hours from `since` to `now`, whole days counting 24 each. Zero for a date that was never set, and for one
/// that lies ahead.
int64_t WholeHoursSince(const DateTime& since, Calendar::Moment now);
/// The affection after `hours` away: under two hours nothing, from two on 2 an hour and 8 more, never below 0.
int32_t Decayed(int32_t status, int64_t hours);
/// A treat's or a walk's rise, held to 0..100.
int32_t Raised(int32_t status);

/// "20", "40", "60" or "80": the grade of the mood picture "Icons/Pet/" + kind + grade.
const char* MoodGrade(int32_t status);
/// Which of the two mood effects shows: -1 none, 0 the content one, 1 the happy one.
int MoodEffect(int32_t status);
/// The electronic signboard's hint, empty when the pet needs nothing (the board is then hidden). Korean only.
const char* StatusHint(int32_t status);

/// What a chat line tells the pet, in the order the groups are tried.
enum class Command { None, Picnic, Stop, Jump, Play, Sit, Stand, Rest, Come, Out };

/// The length in UTF-16 code units, as the chat counts it.
size_t Utf16Length(std::string_view text);
/// The first group with a word in the line; none for a line of more than 10 units. The pet's name counts as a word of
/// the come group, tried before that group's own words. Words match anywhere, case-sensitively.
Command MatchCommand(std::string_view line, std::string_view petName);
/// Whether the line, of any length, asks for a smile.
bool AsksSmile(std::string_view line);

}  // namespace vorn::pet_rules
