/*
 * Checks where rectangles, layout groups and wrapped text end up, by comparing world areas and
 * text sizes with values worked out by hand. Panels are placed from their parent's bottom left
 * with y upwards, and a unit is a pixel. Group tests step once so that the layout runs, while
 * plain rectangles and text are asked directly.
 */
#include "platform/widgets/layout.h"

#include "platform/widgets/text/text_layout.h"
#include "widget_test.h"

namespace vorn {
namespace {

using LayoutTest = WidgetTest;

// Takes two opposite corners, which describes the area only while the object is not rotated.
Rect AreaOf(Object& object) {
  const auto corners = object.Get<UiRect>()->WorldCorners();
  return Rect::FromCorners(corners[0], corners[2]);
}

TEST_F(LayoutTest, ARectangleFollowsItsParentAndItsOwnObject) {
  Object& parent = Panel("Parent", {100, 100, 400, 200});
  UiRect& corner = *Panel("Corner", {-50, -20, 50, 20}, &parent).Get<UiRect>();
  corner.SetAnchors({1, 1}, {1, 1});
  // The parent's top right is (500, 300), and the offset (-50, -20) leads to (450, 280).
  EXPECT_EQ(AreaOf(corner.object), (Rect{450, 280, 50, 20}));

  // Moving the object rewrites the offset from the anchor: 400 - 500 and 250 - 300. The offset
  // then holds when the parent widens, so x becomes 700 - 100 = 600.
  corner.object.SetPosition({400, 250, 0});
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-100, -50));
  parent.Get<UiRect>()->SetSize({600, 200});
  EXPECT_EQ(AreaOf(corner.object), (Rect{600, 250, 50, 20}));

  // Keeps the offset (-100, -50), now from the second panel's corner at (100, 100). Going back
  // with the world pose keeps the place instead and changes the offset.
  corner.object.SetParent(&Panel("Second", {0, 0, 100, 100}), Keep::LocalPose);
  EXPECT_EQ(AreaOf(corner.object), (Rect{0, 50, 50, 20}));
  corner.object.SetParent(&parent, Keep::WorldPose);
  EXPECT_EQ(AreaOf(corner.object), (Rect{0, 50, 50, 20}));
}

TEST_F(LayoutTest, RowsShareAndGridsWrapTheirShownChildren) {
  auto& layout = Panel("Row", {0, 0, 330, 100}).Add<UiLayout>();
  layout.flow = UiLayout::Flow::Row;
  layout.spacing = 10;
  layout.padding = 10;
  Panel("First", {0, 0, 50, 20}, &layout.object);
  Panel("Hidden", {0, 0, 50, 20}, &layout.object).SetActive(false);
  Object& flexible = Panel("Flexible", {0, 0, 1, 20}, &layout.object);
  flexible.Add<LayoutItem>().flex = 1;
  Object& last = Panel("Last", {0, 0, 40, 20}, &layout.object);
  Step();
  // 330 less 20 of padding, two gaps of 10 and the fixed widths 50 and 40 leaves 200. The hidden
  // child takes neither width nor gap.
  EXPECT_EQ(AreaOf(flexible), (Rect{70, 70, 200, 20}));

  layout.flow = UiLayout::Flow::Grid;
  layout.cellSize = {150, 30};
  layout.fitHeight = true;
  Step();
  // Two cells and a gap fill the inner width of 310 exactly, so three children need two rows: 30 +
  // 10 + 30 + 20 of padding.
  EXPECT_EQ(layout.rect.Size().y, 90);
  EXPECT_EQ(AreaOf(last), (Rect{10, 10, 150, 30}));
}

TEST_F(LayoutTest, AColumnGrowsRoundItsWrappedTextInOneFrame) {
  auto& column = Panel("Column", {0, 0, 200, 1}).Add<UiLayout>();
  column.stretch = column.fitHeight = true;
  auto& label = column.object.AddChild("Text").Add<Label>();
  label.fitHeight = true;
  label.text = "가나다라 마바사아 자차카타";
  // One step must carry the column's width down to the label and the wrapped height back up.
  Step();
  EXPECT_FLOAT_EQ(column.rect.Size().y, 3 * label.PreferredSize().y) << "Korean wraps at spaces only";
}

TEST_F(LayoutTest, ACountStaysWholeOnOneLine) {
  auto& label = canvas.object.AddChild("Text").Add<Label>();
  label.text = "abcdef\n(5 / 10)";
  const Vec2 broken = label.PreferredSize();
  label.text = "abcdef (5 / 10)";
  // Five pixels too narrow for one line. A break at a space inside the brackets would give another
  // size than the hand-broken text.
  EXPECT_EQ(label.PreferredSize(label.PreferredSize().x - 5), broken) << "the count goes to the next line whole";
}

TEST_F(LayoutTest, TagsAreReadOnlyWhereSwitchedOn) {
  auto& label = canvas.object.AddChild("Text").Add<Label>();
  // A tag left open still works, while unknown tags, stray closing tags and a malformed colour
  // stay as written.
  const std::pair<const char*, const char*> cases[] = {{"<b>a<color=#FF0000>b</color></b><size=9>c", "abc"},
                                                       {"1 < 2 <i>x</i> </b>", "1 < 2 <i>x</i> </b>"},
                                                       {"<color=#12><<b>x", "<color=#12><x"}};
  for (const auto& [written, shown] : cases) {
    label.text = written;
    label.richText = false;
    EXPECT_EQ(label.PlainText(), written);
    label.richText = true;
    EXPECT_EQ(label.PlainText(), shown);
  }
}

TEST_F(LayoutTest, ALongTextIsKeptInsideItsBox) {
  auto& label = canvas.object.AddChild("Text").Add<Label>();
  label.text = "A name that is far too long";
  for (const auto overflow : {Label::Overflow::Ellipsis, Label::Overflow::Shrink}) {
    const auto last = label.Layout().Arrange({{150, 50}, {0, 0}, false, overflow}).back();
    EXPECT_LE(last.position.x + last.glyph.advance * last.size, 150);
    // Both ways fit the width, but only shrinking may change the glyph size.
    EXPECT_EQ(last.size < label.fontSize, overflow == Label::Overflow::Shrink);
  }
}

}  // namespace
}  // namespace vorn
