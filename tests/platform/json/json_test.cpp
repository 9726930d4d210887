/*
 * Writes and reads records declared with JSON_FIELDS, then checks the plain Json tree beneath the
 * same text format. Fields are written in the order in which the macro lists them. On reading, a
 * field keeps its default when its key is absent, and text that does not fit the record's types
 * throws JsonError.
 */
#include <gtest/gtest.h>

#include "platform/json/record.h"

namespace vorn {
namespace {

struct Toy {
  float size = 0.1f;
  JSON_FIELDS(size)
};

struct Pet {
  std::string name = "Bori";
  std::optional<std::string> owner;
  int status = 100;
  std::vector<Toy> toys;
  JSON_FIELDS(name, owner, status, toys)
};

TEST(JsonRecord, WritesKeysInOrderAndKeepsNullApartFromEmpty) {
  EXPECT_EQ(DumpJson(Pet{.toys = {{}}}), R"({"name":"Bori","owner":null,"status":100,"toys":[{"size":0.1}]})");
  EXPECT_EQ(ParseJson<Pet>(R"({"owner":""})").owner, "");
  // A null for a plain string leaves the default in place, while for an optional it means no
  // value; unknown keys are skipped.
  EXPECT_EQ(ParseJson<Pet>(R"({"owner":null,"name":null,"extra":1})").name, "Bori");
}

TEST(JsonRecord, MatchesKeysExactlyOrCaseBlindAllTheWayDown) {
  constexpr std::string_view kText = R"({"Status":5,"toys":[{"SIZE":2}]})";
  EXPECT_EQ(ParseJson<Pet>(kText).status, 100);
  EXPECT_EQ(ParseJson<Pet>(kText, JsonKeys::IgnoreCase).status, 5);
  EXPECT_EQ(ParseJson<Pet>(kText, JsonKeys::IgnoreCase).toys.at(0).size, 2);
}

TEST(JsonRecord, RefusesWhatDoesNotFit) {
  // The nesting sits under a key that Pet lacks, so even skipped values must be refused by depth
  // before they exhaust the stack.
  const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 3000000000 is above 2147483647, the largest 32-bit int, and "5" in quotes is not taken for a
  // number.
  for (const std::string text : {"", "{", "[]", R"({"status":"5"})", R"({"status":3000000000})", deep.c_str()}) {
    EXPECT_THROW(ParseJson<Pet>(text), JsonError) << text.substr(0, 30);
  }
}

TEST(Json, BuildsNestedValuesInOrderAfterARefusedText) {
  const Json expected =
      Json::Array{Json::Object{{"a", Json::Array{1, Json::Object{{"b", Json::Array{}}, {"c", nullptr}}, "x"}},
                               {"d", Json::Object{}}},
                  Json::Array{Json::Array{true}, 2.5}, "last"};
  constexpr std::string_view kText = R"([{"a":[1,{"b":[],"c":null},"x"],"d":{}},[[true],2.5],"last"])";
  // This text breaks off with five containers open; none of them may leak into the parse that
  // follows.
  EXPECT_FALSE(Json::TryParse(R"([{"a":[1,{"b":[2,3)"));
  EXPECT_EQ(Json::Parse(kText), expected);
  EXPECT_EQ(Json::Parse(kText).Dump(), kText);
}

}  // namespace
}  // namespace vorn
