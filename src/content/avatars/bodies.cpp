/*
 * Keeps a table of bodies with the clothes, hair and faces each can wear, and turns single choices
 * into meshes when they are first asked for. PartMesh finds the row by body and the piece by slot
 * and alternative, lets the matching Add overload draw it on a Figure, and fits the result to the
 * body's physique. PhysiqueOf gives out those same proportions. The indices are used as they come,
 * so callers must keep them in range.
 */
#include <fmt/format.h>

#include "content/avatars/looks.h"
#include "content/avatars/tones.h"
#include "content/avatars/wardrobe.h"

namespace vorn {
namespace {

using namespace palette;
using namespace wardrobe;

template <class Piece>
using Choice = std::array<Piece, kAlternativeCount>;

// What one body can look like. The skin is shared by its pieces, so bare arms, legs and face match
// whichever alternatives are combined.
struct ModularBody {
  skeleton::Physique physique;
  Color skin;
  Choice<Hair> hair;
  Choice<Face> faces;
  Choice<Top> tops;
  Choice<Bottom> bottoms;
  Choice<Shoes> shoes;
};

// The row number is the value of the body's CharacterTypes, so the rows must keep the order of
// that enum. Within a slot, the position is the alternative's number. The extra braces belong to
// std::array: one pair for the Choice, one for the array inside it, then one for each piece. Where
// a colour is left out, as in many faces, the piece's own default applies.
const ModularBody kBodies[kBodyCount] = {
    {{1, 1},
     kSkin,
     {{{Hair::Parted, kCocoa}, {Hair::Spiky, kBlond}, {Hair::Tousled, kRaven}}},
     {{{Face::Bright}, {Face::Glasses}, {Face::Bold}}},
     {{{Top::Tee, kBlue, kSnow}, {Top::Hoodie, kRed, kSnow}, {Top::Jacket, kSlate, kSnow}}},
     {{{Bottom::Trousers, kKhaki, kCream}, {Bottom::Shorts, kNavy, kSnow}, {Bottom::Baggy, kSlate, kInk}}},
     {{{Shoes::Sneakers, kNavy}, {Shoes::Boots, kBark}, {Shoes::Sandals, kOrange}}}},
    {{0.92f, 0.95f},
     kFair,
     {{{Hair::Spiky, kGinger}, {Hair::Cropped, kSilver}, {Hair::Curly, kChestnut}}},
     {{{Face::Freckles, kLeaf}, {Face::Bright, kBlue}, {Face::Glasses, kLeaf}}},
     {{{Top::Stripes, kSnow, kPine}, {Top::Sweater, kViolet, kCream}, {Top::Tank, kYellow, kSnow}}},
     {{{Bottom::Shorts, kBark, kKhaki}, {Bottom::Trousers, kDenim, kGlass}, {Bottom::Baggy, kPine, kCream}}},
     {{{Shoes::Sneakers, kLeaf}, {Shoes::Slippers, kInk}, {Shoes::Boots, kYellow}}}},
    {{1.28f, 1},
     kTan,
     {{{Hair::Cropped, kRaven}, {Hair::Topknot, kCocoa}, {Hair::Parted, kSilver}}},
     {{{Face::Moustache}, {Face::Bold}, {Face::Glasses}}},
     {{{Top::Sweater, kBrick, kCream}, {Top::Tee, kSnow, kRed}, {Top::Puffer, kPine, kYellow}}},
     {{{Bottom::Baggy, kDenim, kNavy}, {Bottom::Trousers, kInk, kSlate}, {Bottom::Shorts, kKhaki, kBark}}},
     {{{Shoes::Boots, kBark}, {Shoes::Sandals, kBlue}, {Shoes::Sneakers, kRed}}}},
    {{1.1f, 0.94f},
     kUmber,
     {{{Hair::Curly, kRaven}, {Hair::Cropped, kBlond}, {Hair::Spiky, kWine}}},
     {{{Face::Bright}, {Face::Bold}, {Face::Moustache}}},
     {{{Top::Tank, kOrange, kSnow}, {Top::Jacket, kViolet, kYellow}, {Top::Hoodie, kMint, kSnow}}},
     {{{Bottom::Shorts, kViolet, kYellow}, {Bottom::Baggy, kInk, kSnow}, {Bottom::Trousers, kSnow, kStone}}},
     {{{Shoes::Sneakers, kYellow}, {Shoes::Boots, kInk}, {Shoes::Slippers, kWine}}}},
    {{1, 1.07f},
     kFair,
     {{{Hair::Topknot, kSilver}, {Hair::Tousled, kTeal}, {Hair::Bob, kCocoa}}},
     {{{Face::Glasses, kSteel}, {Face::Moustache}, {Face::Freckles}}},
     {{{Top::Jacket, kPine, kCream}, {Top::Stripes, kYellow, kInk}, {Top::Robe, kNavy, kSnow}}},
     {{{Bottom::Trousers, kBark, kKhaki}, {Bottom::Baggy, kStone, kSnow}, {Bottom::Shorts, kRed, kSnow}}},
     {{{Shoes::Slippers, kCocoa}, {Shoes::Sneakers, kTeal}, {Shoes::Sandals, kWood}}}},
    {{0.94f, 1},
     kSkin,
     {{{Hair::Long, kCocoa}, {Hair::Ponytail, kBlond}, {Hair::Buns, kPink}}},
     {{{Face::Lashes}, {Face::Freckles, kTeal}, {Face::Glasses}}},
     {{{Top::Blouse, kViolet, kSnow}, {Top::Stripes, kSnow, kRed}, {Top::Hoodie, kBlossom, kSnow}}},
     {{{Bottom::Skirt, kCream, kViolet}, {Bottom::Trousers, kDenim, kGlass}, {Bottom::Gown, kTeal, kCream}}},
     {{{Shoes::Slippers, kWine}, {Shoes::Sneakers, kPink}, {Shoes::Boots, kWood}}}},
    {{1.02f, 1.02f},
     kBronze,
     {{{Hair::Buns, kRaven}, {Hair::Bob, kWine}, {Hair::Pigtails, kViolet}}},
     {{{Face::Lashes, kGold}, {Face::Bright}, {Face::Glasses, kGold}}},
     {{{Top::Tee, kMint, kPink}, {Top::Puffer, kOrange, kSnow}, {Top::Blouse, kYellow, kSnow}}},
     {{{Bottom::Baggy, kPink, kSnow}, {Bottom::Skirt, kNavy, kSnow}, {Bottom::Shorts, kDenim, kGlass}}},
     {{{Shoes::Sneakers, kViolet}, {Shoes::Boots, kRed}, {Shoes::Sandals, kMint}}}},
};

}  // namespace

skeleton::Physique PhysiqueOf(CharacterTypes modularType) { return kBodies[static_cast<int>(modularType)].physique; }

// The static table starts out empty, and an empty entry means that the mesh has yet to be built.
// If building throws, the entry stays empty and the next call tries again. The table is filled
// without a lock, so calls belong on one thread.
const MeshPtr& PartMesh(CharacterTypes modularType, Parts slot, int alternative) {
  static MeshPtr meshes[kBodyCount][kPartCount][kAlternativeCount];
  MeshPtr& mesh = meshes[static_cast<int>(modularType)][static_cast<int>(slot)][alternative];
  if (mesh) return mesh;
  const ModularBody& body = kBodies[static_cast<int>(modularType)];
  Figure figure;
  switch (slot) {
    case Parts::eHair: Add(figure, body.hair[alternative], body.skin); break;
    case Parts::eHead: Add(figure, body.faces[alternative], body.skin); break;
    case Parts::eChest: Add(figure, body.tops[alternative], body.skin); break;
    case Parts::ePants: Add(figure, body.bottoms[alternative], body.skin); break;
    default: Add(figure, body.shoes[alternative], body.skin);
  }
  // The assignment yields the table's entry itself, so the reference returned stays valid after
  // the call. The figure gives up its data here and must not be drawn on afterwards.
  return mesh = body.physique.Fit(std::move(figure.Data()));
}

std::string PartName(CharacterTypes modularType, std::string_view slotWord, int alternative) {
  // Drops the first character of the body's name, then adds the slot's word and a letter:
  // alternative 0 ends in "_A", 2 in "_C". 'A' + alternative is an int, which without {:c} would
  // be printed as a number such as 65.
  return fmt::format("{}{}_{:c}", NameOf(modularType).substr(1), slotWord, 'A' + alternative);
}

}  // namespace vorn
