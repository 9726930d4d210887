#pragma once

#include <string>

#include "core/language.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

// Wherever a size is asked for, 0 fits the content.
namespace vorn {

/// 1920 x 1080 and 1080 x 1920. In a window of another shape they are wider or taller than that, never smaller.
Object& CityCanvas(std::string name, int sortOrder = 0, Object* parent = nullptr);
Object& TitleCanvas(std::string name, int sortOrder = 0, Object* parent = nullptr);
/// For name tags and bubbles. Its widgets keep the kit's sizes, and `unit` is the world's length for one of those.
Object& WorldCanvas(Object& parent, std::string name, Vec3 position, float unit = 0.002f);

/// Nothing to see: covers its parent, to show and hide widgets together.
Object& Layer(Object& parent, std::string name);
/// Covers its parent in the page colour.
Object& Page(Object& parent, std::string name);
/// A shape of 100 x 100 until it is sized. It lets the pointer through.
Picture& Box(Object& parent, std::string name, Color color, float cornerRadius = theme::kRadius);
/// A sprite that keeps its proportions; the game may set it later.
Picture& Photo(Object& parent, std::string name, SpritePtr sprite, Vec2 size, float cornerRadius = 0);

/// Children side by side from the left, centred on one line.
Object& Row(Object& parent, float spacing = theme::kGap);
/// Children from the top down, each as wide as the column.
Object& Column(Object& parent, float spacing = theme::kGap);
/// With `columns`, a cell width of 0 shares out the grid's width; without, a line holds as many cells as fit.
Object& Grid(Object& parent, Vec2 cellSize, int columns = 0, float spacing = theme::kGap);
/// A row whose buttons share its width evenly.
Object& ButtonRow(Object& parent);
/// Empty room in a row or column: that long, or without a length all that is left.
Object& Spacer(Object& parent, float length = 0);
Picture& Divider(Object& parent);
/// To change the padding, spacing or alignment of any container here.
UiLayout& LayoutOf(Object& container);

/// A white column with round corners and a shadow.
Object& Card(Object& parent, std::string name, Anchor anchor, Vec2 size);
/// The same, as an item of a row, column or list.
Object& Card(Object& parent, std::string name);
/// A flat tinted row inside a card or list.
Object& ListRow(Object& parent, std::string name);
/// A translucent ink column over the 3D view; it fits its content until it is sized.
Object& HudPanel(Object& parent, std::string name);
/// A translucent ink pill whose children lie in a row: a coin count, a name tag, a notice.
Object& HudPill(Object& parent, std::string name);

/// Dims the screen and takes every tap meant for what lies below.
Object& Backdrop(Object& parent, std::string name);

struct DialogParts {
  /// The backdrop: show and hide this. It starts shown.
  Object& root;
  /// The card, a column under the title.
  Object& body;
  Label& title;
  /// The cross, which the back key presses too.
  Button& close;
};
enum class Closing {
  Hides,   ///< The cross hides the dialog.
  Manual,  ///< The cross does what it is connected to.
  None,    ///< The cross is hidden; mark a button of the dialog with BackKey, or the player must choose.
};
DialogParts Dialog(Object& parent, std::string name, const Localized& title, Vec2 size = {880, 0},
                   Closing closing = Closing::Hides);

/// A column that scrolls: add the rows to `list.content->object`. Size it, stretch it or make it flexible.
ScrollView& ScrollList(Object& parent, std::string name, float spacing = theme::kGap);

}  // namespace vorn
