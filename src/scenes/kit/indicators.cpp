/*
 * Assembles progress bars, spinners, badges and empty-list notes from the kit's boxes, layouts and
 * texts. Bars and spinners choose light or dark colours through TextColorOn once, when they are
 * made.
 */
#include "scenes/kit/indicators.h"

#include "platform/widgets/busy_arc.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/texts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kBarSize{560, 16};

}  // namespace

Picture& ProgressBar(Object& parent, std::string name, Color color) {
  Picture& track =
      Box(parent, std::move(name), TextColorOn(parent) == kWhite ? kWhite.WithAlpha(0.25f) : kLine, kRound);
  track.rect.SetSize(kBarSize);
  // The fill covers the whole track and shows only a share of it: at a fillAmount of 0.25, 140 of
  // the initial 560.
  Picture& filled = Stretch(Box(track.object, "Fill", color, kRound));
  filled.fill = Picture::Fill::Horizontal;
  filled.fillAmount = 0;
  return filled;
}

Object& BusySpinner(Object& parent, float size) {
  const Color color = TextColorOn(parent) == kWhite ? kWhite : kPrimary;
  Picture& track = Sized(Box(parent, "Spinner", color.WithAlpha(0.2f), kRound), Vec2(size));
  Picture& arc = Stretch(Box(track.object, "Arc", color, kRound));
  // Equal widths make the arc cover the ring exactly; a size of 64 gives 8.
  track.ringWidth = arc.ringWidth = size / 8;
  arc.object.Add<BusyArc>();
  return track.object;
}

Label& Badge(Object& parent, const Localized& text, Color color) {
  Object& pill = HudPill(parent, "Badge");
  // Recoloured before the label is made, since Strong picks its text colour from the pill.
  pill.Get<Picture>()->color = color;
  pill.Add<LayoutItem>().keepsSize = true;
  LayoutOf(pill).padding = {kGap, kStep / 2};
  Label& label = Strong(pill, text);
  label.fontSize = kCaptionSize;
  return label;
}

Object& EmptyNote(Object& parent, const std::string& icon, const Localized& text) {
  Object& note = Named(Column(parent, kStep), "Empty note");
  LayoutOf(note).padding = kMargin;
  Tinted(Icon(note, icon, 2 * kIconSize), kMuted.WithAlpha(0.5f));
  Centred(Caption(note, text));
  return note;
}

}  // namespace vorn
