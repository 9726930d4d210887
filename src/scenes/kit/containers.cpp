/*
 * Builds canvases, surfaces, layout containers and dialogs by adding objects and components under
 * a given parent. Surface or Box adds a Picture, Flowing adds a UiLayout to the same object, and
 * LayoutOf reaches that layout again to adjust it. A size of 0 passes through Sized untouched,
 * which leaves that side to the layout. Texts, dividers and scroll thumbs take their colour from
 * the pictures above them when they are made, so a container's colour has to be set before its
 * content is added.
 */
#include "scenes/kit/containers.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/texts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kDividerWidth = 2;
constexpr float kThumbWidth = 6;
constexpr Vec2 kListSize{600, 400};

Object& ScreenCanvas(std::string name, Vec2 size, int sortOrder, Object* parent) {
  Object& object = Object::Create(std::move(name), parent);
  object.SetLayer(Layers::Number("UI"));
  auto& canvas = object.Add<Canvas>();
  canvas.referenceSize = size;
  canvas.sortOrder = sortOrder;
  canvas.FitToScreen();
  // If Canvas::Of gives another canvas than the one just added, the object is stretched over its
  // parent.
  return Canvas::Of(object) == &canvas ? object : Stretch(object);
}

Object& Flowing(Object& object, UiLayout::Flow flow, float spacing, Padding padding = {}) {
  auto& layout = object.Add<UiLayout>();
  layout.flow = flow;
  layout.spacing = spacing;
  layout.padding = padding;
  // Both sides follow the content until SizeRect switches one off: a size of {880, 0} fixes the
  // width and leaves the height fitting.
  layout.fitWidth = layout.fitHeight = true;
  layout.stretch = flow == UiLayout::Flow::Column;
  if (flow == UiLayout::Flow::Row) layout.alignment = {0, 0.5f};
  return object;
}

Picture& Surface(Object& parent, std::string name, Color color, float cornerRadius) {
  Picture& surface = Box(parent, std::move(name), color, cornerRadius);
  // Box lets the pointer through; a surface stops it, so that taps do not reach what lies below.
  surface.blocksRays = true;
  return surface;
}

/// `build` makes the content.
ScrollView& Scroller(Object& parent, std::string name, const std::function<Object&(Object&)>& build) {
  // The clear picture draws nothing but still blocks rays, so the pointer also meets the list
  // between its rows.
  Object& object = Surface(parent, std::move(name), kClear, 0).object;
  object.Add<UiMask>();
  auto& view = object.Add<ScrollView>();
  // Set on the rect and not through Sized, which would set keepsSize and stop a column from
  // stretching the list.
  view.rect.SetSize(kListSize);

  view.content = RectOf(Named(build(object), "Content"));
  // The anchors span the view's top edge, and the pivot in the top left corner makes added rows
  // extend the content downwards.
  view.content->SetAnchors({0, 1}, {1, 1});
  view.content->SetPivot({0, 1});
  view.content->SetSizeDelta({});

  // The list itself is clear, so the thumb has to contrast with the surface behind it.
  const Color thumbColor = TextColorOn(parent).WithAlpha(0.2f);
  view.thumb = Box(Stretch(object.AddChild("Scroll bar"), {2, kStep}), "Thumb", thumbColor, kRound);
  view.thumb->rect.SetAnchors({1, 0}, {1, 1});
  view.thumb->rect.SetPivot({1, 0.5f});
  view.thumb->rect.SetSizeDelta({kThumbWidth, 0});
  // Room for the scroll bar.
  LayoutOf(view.content->object).padding.after.x = kGap;
  return view;
}

}  // namespace

Object& CityCanvas(std::string name, int sortOrder, Object* parent) {
  return ScreenCanvas(std::move(name), kCitySize, sortOrder, parent);
}

Object& TitleCanvas(std::string name, int sortOrder, Object* parent) {
  return ScreenCanvas(std::move(name), kTitleSize, sortOrder, parent);
}

Object& WorldCanvas(Object& parent, std::string name, Vec3 position, float unit) {
  Object& object = parent.AddChild(std::move(name), position);
  // At the default unit of 0.002, a widget 500 units wide measures 1 in the parent's space.
  object.SetLocalScale(Vec3(unit));
  object.Add<Canvas>().space = Canvas::Space::World;
  return object;
}

Object& Layer(Object& parent, std::string name) { return Stretch(parent.AddChild(std::move(name))); }

Object& Page(Object& parent, std::string name) { return Stretch(Surface(parent, std::move(name), kPage, 0).object); }

Picture& Box(Object& parent, std::string name, Color color, float cornerRadius) {
  auto& box = parent.AddChild(std::move(name)).Add<Picture>();
  box.color = color;
  box.cornerRadius = cornerRadius;
  box.blocksRays = false;
  return box;
}

Picture& Photo(Object& parent, std::string name, SpritePtr sprite, Vec2 size, float cornerRadius) {
  Picture& photo = Box(parent, std::move(name), kWhite, cornerRadius);
  photo.sprite = std::move(sprite);
  photo.preserveAspect = true;
  return Sized(photo, size);
}

Object& Row(Object& parent, float spacing) { return Flowing(parent.AddChild("Row"), UiLayout::Flow::Row, spacing); }

Object& Column(Object& parent, float spacing) {
  return Flowing(parent.AddChild("Column"), UiLayout::Flow::Column, spacing);
}

Object& Grid(Object& parent, Vec2 cellSize, int columns, float spacing) {
  UiLayout& layout = LayoutOf(Flowing(parent.AddChild("Grid"), UiLayout::Flow::Grid, spacing));
  layout.cellSize = cellSize;
  layout.columns = columns;
  // With 3 columns of 100 and a spacing of 10, the width is known: 320. Without a column count or
  // a cell width it must come from outside, so fitting is switched off.
  layout.fitWidth = columns > 0 && cellSize.x > 0;
  return layout.object;
}

Object& ButtonRow(Object& parent) {
  UiLayout& layout = LayoutOf(Row(parent));
  layout.shareEvenly = true;
  return layout.object;
}

Object& Spacer(Object& parent, float length) {
  UiRect& rect = parent.AddChild("Spacer").Add<UiRect>();
  // The first test guards LayoutOf, which needs a layout. A parent without one is treated like a
  // column.
  const bool inRow = parent.Get<UiLayout>() && LayoutOf(parent).flow == UiLayout::Flow::Row;
  rect.SetSize(inRow ? Vec2(length, 0) : Vec2(0, length));
  return length > 0 ? rect.object : Flex(rect.object);
}

Picture& Divider(Object& parent) {
  const Color color = TextColorOn(parent) == kWhite ? kWhite.WithAlpha(0.25f) : kLine;
  // The width of 0 leaves keepsSize unset, so a column still stretches the line across.
  return Sized(Box(parent, "Divider", color, 0), {0, kDividerWidth});
}

// The container must already have a UiLayout, because the result of Get is dereferenced directly.
UiLayout& LayoutOf(Object& container) { return *container.Get<UiLayout>(); }

Object& Card(Object& parent, std::string name, Anchor anchor, Vec2 size) {
  return Place(Card(parent, std::move(name)), anchor, Vec2(0), size);
}

Object& Card(Object& parent, std::string name) {
  Picture& card = Surface(parent, std::move(name), kCard, kRadius);
  card.shadow = kCardShadow;
  return Flowing(card.object, UiLayout::Flow::Column, kMargin, kCardPadding);
}

Object& ListRow(Object& parent, std::string name) {
  Object& row =
      Flowing(Surface(parent, std::move(name), kPage, kRadius).object, UiLayout::Flow::Row, kGap, {kMargin, kStep});
  LayoutOf(row).minSize.y = kTapSize;
  return row;
}

Object& HudPanel(Object& parent, std::string name) {
  return Flowing(Surface(parent, std::move(name), kHud, kRadius).object, UiLayout::Flow::Column, kStep, kMargin);
}

Object& HudPill(Object& parent, std::string name) {
  // Made with Box where HudPanel uses Surface: a pill lets the pointer through to the view behind
  // it.
  return Flowing(Box(parent, std::move(name), kHud, kRound).object, UiLayout::Flow::Row, kStep, {kMargin, kStep});
}

Object& Backdrop(Object& parent, std::string name) { return Stretch(Surface(parent, std::move(name), kDim, 0).object); }

DialogParts Dialog(Object& parent, std::string name, const Localized& title, Vec2 size, Closing closing) {
  Object& root = Backdrop(parent, std::move(name));
  Object& card = Card(root, "Card", Anchor::Centre, size);
  Object& header = Row(card);
  Label& heading = Flex(Heading(header, title));
  // The cross is larger than it looks, and would make the title's line too tall.
  Button& close = BackKey(Place(IconButton(card, "close"), Anchor::TopRight, Vec2(kMargin)));
  if (closing == Closing::None) {
    // The button is made for each kind of closing and only hidden here, so DialogParts::close
    // always refers to a real button.
    StartHidden(close);
  } else {
    // The cross lies outside the header row, so this keeps the flexible title from running under
    // it.
    Spacer(header, kIconSize);
  }
  if (closing == Closing::Hides) close.onClick.Connect(root, &Object::SetActive, false);
  return {root, card, heading, close};
}

ScrollView& ScrollList(Object& parent, std::string name, float spacing) {
  return Scroller(parent, std::move(name), [&](Object& view) -> Object& { return Column(view, spacing); });
}

}  // namespace vorn
