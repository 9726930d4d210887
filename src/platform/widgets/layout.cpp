/*
 * Sizes and places widgets in two walks down the tree, one for each axis. At every object Settle
 * first fits the rectangle to its content, unless a parent's layout has already sized it, and then
 * PlaceItems sets its children's lengths and positions. Fitting works the other way, from the
 * children up: MeasureItems and FittedLength call each other through nested layouts. Nothing is
 * kept between runs but the rectangles themselves.
 */
#include "platform/widgets/layout.h"

#include "platform/widgets/graphic.h"

// All widths are settled before any height, since the height of a wrapped text follows from its width.
namespace vorn {
namespace {

// These index the x and y of a Vec2.
constexpr int kAcross = 0, kDown = 1;

// One child during the pass over one axis. MeasureItems fills in `length` except in a grid, and
// Squeeze may shorten it.
struct Item {
  UiRect& rect;
  float flex = 0;
  bool keepsSize = false;
  float length = 0;
};

UiLayout* EnabledLayout(const Object& object) {
  UiLayout* layout = object.As<UiLayout>();
  return layout && layout->Enabled() ? layout : nullptr;
}

/// Null for a child that layouts leave alone.
UiRect* ManagedRect(const Object& child) {
  const LayoutItem* item = child.As<LayoutItem>();
  return child.ActiveSelf() && !(item && item->ignored) ? child.As<UiRect>() : nullptr;
}

std::vector<Item> ItemsOf(const UiLayout& layout) {
  std::vector<Item> items;
  items.reserve(layout.object.ChildCount());
  for (const Object* child : layout.object.Children()) {
    const LayoutItem* item = child->As<LayoutItem>();
    UiRect* rect = ManagedRect(*child);
    if (!rect) continue;
    Item& added = items.emplace_back(Item{*rect, item ? item->flex : 0, item && item->keepsSize});
    // A flex set by hand is kept, so a child with 2 still gets twice the share of the others.
    if (layout.shareEvenly && added.flex == 0 && !added.keepsSize) added.flex = 1;
  }
  return items;
}

// A grid would count as a column here, so callers deal with grids first.
bool RunsAlong(const UiLayout& layout, int axis) { return (layout.flow == UiLayout::Flow::Row) == (axis == kAcross); }

float Margins(const UiLayout& layout, int axis) { return layout.padding.before[axis] + layout.padding.after[axis]; }

// The test also keeps an unsigned count of 0 from wrapping round.
float Gaps(const UiLayout& layout, size_t count) { return count > 1 ? layout.spacing * (count - 1) : 0; }

/// The columns and rows of a grid, and the size of a cell.
std::pair<Vec2i, Vec2> GridOf(const UiLayout& layout, size_t count) {
  // One spacing is added because each pitch includes one, though the last cell needs none. In a
  // width of 430 with cells of 100 and a spacing of 10, 440 / 110 gives 4 columns.
  const float room = layout.rect.Size().x - Margins(layout, kAcross) + layout.spacing;
  const float pitch = std::max(layout.cellSize.x + layout.spacing, 1.0f);
  // The small addition keeps a rounding error from losing a column that fits exactly.
  const int columns = layout.columns > 0 ? layout.columns : std::max(1, static_cast<int>(room / pitch + 1e-3f));
  const float width = layout.cellSize.x > 0 ? layout.cellSize.x : room / columns - layout.spacing;
  // Rows are rounded up: 10 items in 4 columns take 3.
  return {{columns, (count + columns - 1) / columns}, {width, layout.cellSize.y}};
}

// Declared ahead, as it and MeasureItems call each other.
std::optional<float> FittedLength(const UiRect& rect, int axis);

/// Fills in the items' own lengths, and returns what they take together.
float MeasureItems(const UiLayout& layout, std::span<Item> items, int axis) {
  if (layout.flow == UiLayout::Flow::Grid) {
    const auto [cells, cell] = GridOf(layout, items.size());
    return cells[axis] * cell[axis] + Gaps(layout, cells[axis]);
  }
  const bool along = RunsAlong(layout, axis);
  float total = along ? Gaps(layout, items.size()) : 0;
  for (Item& item : items) {
    // A flexible item lives on what the others leave, so it asks for nothing unless it fits its
    // content or all share evenly.
    const bool hasNoLength = along && item.flex > 0 && !layout.shareEvenly;
    item.length = FittedLength(item.rect, axis).value_or(hasNoLength ? 0 : item.rect.Size()[axis]);
    // Lengths add up along the flow; across it the longest counts.
    total = along ? total + item.length : std::max(total, item.length);
  }
  return total;
}

/// Nothing for a rectangle that does not follow its content.
std::optional<float> FittedLength(const UiRect& rect, int axis) {
  if (const UiLayout* layout = EnabledLayout(rect.object);
      layout && (axis == kAcross ? layout->fitWidth : layout->fitHeight)) {
    std::vector<Item> items = ItemsOf(*layout);
    // The least size includes the padding.
    return std::max(MeasureItems(*layout, items, axis) + Margins(*layout, axis), layout->minSize[axis]);
  }
  if (const Label* label = rect.object.As<Label>()) {
    if (axis == kAcross && label->fitWidth) {
      return std::min(label->PreferredSize(label->maxFitWidth).x, label->maxFitWidth);
    }
    if (axis == kDown && label->fitHeight) return label->PreferredSize(rect.Size().x).y;
  }
  return std::nullopt;
}

// The anchors must coincide on this axis: Put sets them so, and Settle tests it.
void SetLength(UiRect& rect, int axis, float length) {
  Vec2 size = rect.SizeDelta();
  size[axis] = length;
  rect.SetSizeDelta(size);
}

/// `start` is counted from the parent's left or top edge.
void Put(UiRect& rect, int axis, float start, float length) {
  rect.SetAnchors({0, 1}, {0, 1});
  SetLength(rect, axis, length);
  Vec2 position = rect.AnchoredPosition();
  // Positions refer to the pivot, and y grows upwards. With a start of 10, a length of 100 and a
  // pivot of 0.5, x becomes 60 and y becomes -60.
  position[axis] = axis == kAcross ? start + length * rect.Pivot().x : -start - length * (1 - rect.Pivot().y);
  rect.SetAnchoredPosition(position);
}

/// A row that is too narrow takes what is missing from its texts, which then wrap or shrink. Returns what it got.
float Squeeze(std::span<Item> items, int axis, float missing) {
  const auto gives = [&](const Item& item) {
    const Label* label = item.rect.object.As<Label>();
    return axis == kAcross && label && label->fitWidth;
  };
  float available = 0;
  for (const Item& item : items) available += gives(item) ? item.length : 0;
  const float taken = std::min(missing, available);
  for (Item& item : items) {
    // Texts shrink in proportion: with 30 missing, lengths of 100 and 200 become 90 and 180. The
    // test on `taken` avoids dividing by zero when no text can give.
    if (taken > 0 && gives(item)) item.length *= 1 - taken / available;
  }
  return taken;
}

void PlaceItems(const UiLayout& layout, int axis) {
  std::vector<Item> items = ItemsOf(layout);
  const float room = layout.rect.Size()[axis] - Margins(layout, axis);
  // Turned round for y, so that 0 is the start of either axis.
  const float alignment = axis == kAcross ? layout.alignment.x : 1 - layout.alignment.y;
  float spare = room - MeasureItems(layout, items, axis);
  float start = layout.padding.before[axis];

  if (layout.flow == UiLayout::Flow::Grid) {
    const auto [cells, cell] = GridOf(layout, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      // In 4 columns, item 5 lies in column 1 of row 1.
      const size_t place = axis == kAcross ? i % cells.x : i / cells.x;
      Put(items[i].rect, axis, start + spare * alignment + place * (cell[axis] + layout.spacing), cell[axis]);
    }
  } else if (RunsAlong(layout, axis)) {
    float flex = 0;
    for (const Item& item : items) {
      flex += item.flex;
      // What MeasureItems charged for flexible items goes back into the pool that they share. In a
      // room of 300 beside a fixed 100, flexes of 1 and 3 get 50 and 150.
      if (item.flex > 0) spare += item.length;
    }
    if (flex == 0 && spare < 0) spare += Squeeze(items, axis, -spare);
    // Flexible items use up the spare room, so alignment matters only without them.
    if (flex == 0) start += spare * alignment;
    for (const Item& item : items) {
      // With no room left, flexible items shrink to 0 and never below.
      const float length = item.flex > 0 ? std::max(spare, 0.0f) * item.flex / flex : item.length;
      Put(item.rect, axis, start, length);
      start += length + layout.spacing;
    }
  } else {
    for (const Item& item : items) {
      const float length = layout.stretch && !item.keepsSize ? room : item.length;
      // A fixed-size item is centred, whatever the alignment.
      Put(item.rect, axis, start + (room - length) * (item.keepsSize ? 0.5f : alignment), length);
    }
  }
}

void Settle(Object& object, int axis) {
  if (UiRect* rect = object.As<UiRect>()) {
    // The parent's PlaceItems has already set a managed child's length in this walk, and fitting
    // it again would undo flex, stretch or squeezing.
    const bool managed = object.Parent() && EnabledLayout(*object.Parent()) && ManagedRect(object);
    if (!managed && rect->AnchorMin()[axis] == rect->AnchorMax()[axis]) {
      if (const auto length = FittedLength(*rect, axis)) SetLength(*rect, axis, *length);
    }
    if (const UiLayout* layout = EnabledLayout(object)) PlaceItems(*layout, axis);
  }
  // Children come last, since their own layouts need the lengths just given to them.
  for (Object* child : object.Children()) {
    if (child->ActiveSelf()) Settle(*child, axis);
  }
}

}  // namespace

void UpdateLayout(Object& object) {
  // Its size may be up to the layouts above it.
  if (const Ref<Object> parent = object.Parent(); parent && EnabledLayout(*parent) && ManagedRect(object)) {
    // Climbs to the first ancestor that no layout manages, so a call for one row lays out its
    // siblings too.
    return UpdateLayout(*parent);
  }
  Settle(object, kAcross);
  Settle(object, kDown);
}

}  // namespace vorn
