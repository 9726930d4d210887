#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/widgets/survey.h"

// Plays the screen as a player does, through InputFeed. Each action steps the frames that it takes, and one that cannot
// be done fails the test with a list of what is on the screen.
namespace vorn {

/// The visible widget with exactly that text or name: a control before a label, a reachable one before a covered one.
std::optional<VisibleWidget> FindWidget(std::string_view textOrName);
/// Whether a visible label contains the text: `EXPECT_TRUE(Shows("Hello"))`.
testing::AssertionResult Shows(std::string_view text);

void Tap(std::string_view textOrName);
void TapAt(Vec2 pixel);
/// Lifts the finger while it still moves, so a list coasts on.
void Drag(Vec2 fromPixel, Vec2 toPixel, int frames = 10);
/// Into the field that has the focus.
void Type(std::string text);
void TypeInto(std::string_view field, std::string text);
void Press(Key key, std::optional<Key> modifier = {});
/// Steps until all that was fed has arrived, and the widgets have answered it.
void FlushInput();

}  // namespace vorn
