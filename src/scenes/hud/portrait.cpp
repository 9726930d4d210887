/*
 * Builds the row in the top left corner with the player's picture, name, balances and buff.
 * PlayerPortrait gets the parts that show the player's data, and ProfileManager, on the same
 * object, gets the two areas that can be tapped and the address of the player's buildings.
 */
#include "core/build_settings.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kRim = 6;

Label& Balance(Object& row, std::string name, Currency currency) {
  CurrencyIcon(row, currency, kBodySize);
  // The dash stands there until a first amount is written, so an unknown balance doesn't read as
  // zero.
  Label& amount = Named(Strong(row, Verbatim("-")), std::move(name));
  amount.fontSize = kCaptionSize;
  return amount;
}

BuffController BuildBuff(Object& row) {
  Picture& icon = StartHidden(Photo(row, "Buff", {}, Vec2(kBuffSize), kRound));
  icon.shadow = kKnobShadow;
  Picture& spent = Stretch(Photo(icon.object, "Spent", {}, Vec2(kBuffSize), kRound));
  spent.color = kHud;
  spent.fill = Picture::Fill::Radial;
  // The shade covers the whole icon and shows only as far as it is filled, so at 0 the icon is
  // clear.
  spent.fillAmount = 0;
  return {icon, spent};
}

}  // namespace

PlayerPortrait& BuildPortrait(Object& parent) {
  Object& row = Place(Named(Row(parent, kStep), "Portrait"), Anchor::TopLeft, Vec2(kMargin));
  auto& portrait = row.Add<PlayerPortrait>();
  auto& profile = row.Add<ProfileManager>();
  profile.url = buildSettings.siteUrl + "/my-account/my-buildings";

  Picture& face = Sized(Box(row, "Face", kPrimarySoft, kRound), Vec2(kFaceSize));
  face.outline = {kCard, kRim};
  face.shadow = kKnobShadow;
  Label& nobody = Tinted(Icon(face.object, "person", kTapSize), kPrimary);
  // Leaves the rim free on both sides: 128 - 2 * 6 = 116.
  portrait.playerAvatarImage = Photo(face.object, "Avatar", {}, Vec2(kFaceSize - 2 * kRim), kRound);
  // An avatar without an image would cover the placeholder, so it starts switched off. The
  // placeholder goes at the first change of character.
  portrait.playerAvatarImage->SetEnabled(false);
  OnCharacterChange.Connect(nobody.object, &Object::SetActive, false);
  profile.Playerportrait = Tappable(face.object).object;

  Object& info = HudPanel(row, "PlayerInfo");
  // kPortraitWidest in hud_layout.h counts this side padding twice, so the two must change
  // together.
  LayoutOf(info).padding = {kMargin, kGap};
  profile.PlayerInfo = Tappable(info).object;
  portrait.playerNameLabel = Named(OneLine(Strong(info, {})), "PlayerName");
  portrait.playerNameLabel->maxFitWidth = kLongestName;
  Object& balances = Row(info, kStep);
  portrait.playerCoinLabel = Balance(balances, "Coin", Currency::Coin);
  Spacer(balances, kStep / 2);
  portrait.playerCashLabel = Balance(balances, "Cash", Currency::Cash);

  portrait.buff = BuildBuff(row);
  return portrait;
}

}  // namespace vorn
