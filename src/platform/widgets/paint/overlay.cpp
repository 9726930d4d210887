/*
 * Turns the widgets of the canvases that a pass sees into one list of clipped triangles, then
 * draws that list batch by batch. The painter finds how many pixels a unit takes on each canvas,
 * and sets the list's cuts, transform and rounded clip for an object before its picture and label
 * add their quads. Atlas and list are shared by the passes in turn, so a pass is submitted before
 * the next one clears the list.
 */
#include "platform/widgets/paint/overlay.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/widgets/paint/brush.h"
#include "platform/widgets/widget_walk.h"

namespace vorn {
namespace {

using Vertex = DrawList::Vertex;

// Repeats the fields of Vertex for the GPU, so a change of type or size there has to be made here
// too.
constexpr gpu::Attribute kLayout[] = {{gpu::Attribute::Float, 4, offsetof(Vertex, position)},
                                      {gpu::Attribute::Float, 2, offsetof(Vertex, atlasUv)},
                                      {gpu::Attribute::Float, 2, offsetof(Vertex, spriteUv)},
                                      {gpu::Attribute::UnitByte, 4, offsetof(Vertex, color)}};
/// In canvas units: how far a shadow or a spilling text may reach out of its rectangle and still be drawn at a mask.
constexpr float kSpill = 48;
/// In pixels per unit; a canvas that is further away is specks.
constexpr float kFaintestDensity = 0.03f;
constexpr float kFinestDensity = 4;

/// One canvas as one pass sees it.
struct View {
  Mat4 worldToClip;
  float pixelsPerUnit = 1;
  bool onScreen = false;
  float canvasScale = 1;
};

/// Something that zooms, or stands in the world, is drawn from the next size up of a few, to spare the atlas.
float CoarseDensity(float pixelsPerUnit) {
  // Goes up in steps of the square root of 2: 1.2 pixels per unit becomes 1.41, and 5 is held at
  // 4. The logarithm needs a value above 0, which the caller has checked.
  return std::min(std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2), kFinestDensity);
}

class Painter {
 public:
  void Draw(const OverlayPass& pass) {
    const std::vector<Canvas*> canvases =
        pass.camera ? CanvasesSeenBy(*pass.camera) : Canvas::Roots(Canvas::Space::Screen);
    if (canvases.empty()) return;
    // This may run a second time on an emptied atlas, where the quads of the first run would point
    // at lost tiles, so each run starts with an empty list.
    atlas.MakeRoomFor([&] {
      list.Clear();
      for (const Canvas* canvas : canvases) PaintCanvas(*canvas, pass);
    });
    pass.stats.drawCalls += list.batches.size();
    pass.stats.triangles += list.indices.size() / 3;
    // A pass that does not submit still adds to the statistics and fills the atlas.
    if (pass.submit && !list.batches.empty()) Submit(pass);
  }

 private:
  void PaintCanvas(const Canvas& canvas, const OverlayPass& pass) {
    const Vec2 target = pass.targetSize;
    View view{.onScreen = !pass.camera, .canvasScale = glm::length(Vec3(canvas.object.WorldMatrix()[1]))};
    if (view.onScreen) {
      view.worldToClip = Orthographic(0, target.x, 0, target.y, -1e5f, 1e5f);
      view.pixelsPerUnit = view.canvasScale;
    } else {
      const Mat4 projection = pass.camera->Projection();
      view.worldToClip = projection * pass.camera->WorldToView();
      const Vec4 center = view.worldToClip * Vec4(canvas.object.Position(), 1);
      // Measured at the canvas's origin: a scale of 0.01, a projection of 1, a depth of 10 and a
      // full viewport 1000 pixels high give 0.5 pixels per unit.
      view.pixelsPerUnit = view.canvasScale * projection[1][1] / center.w * target.y * pass.camera->viewport.height / 2;
    }
    // The negated test also turns away NaN, and the negative density of a canvas behind a
    // perspective camera.
    if (!(view.pixelsPerUnit >= kFaintestDensity)) return;
    WalkWidgets(canvas, [&](UiRect& rect, const WidgetContext& context) { PaintObject(rect, context, view); });
  }

  void PaintObject(const UiRect& rect, const WidgetContext& context, const View& view) {
    const Picture* picture = rect.object.As<Picture>();
    const Label* label = rect.object.As<Label>();
    if (picture && !picture->Enabled()) picture = nullptr;
    if (label && !label->Enabled()) label = nullptr;
    if ((!picture && !label) || context.alpha <= 0) return;

    const Mat4& pose = rect.object.WorldMatrix();
    // Cuts are in one object's own space, so the last object's must go, including those that CutTo
    // left behind when it returned false.
    list.cuts.clear();
    if (context.clip && !CutTo(*context.clip, rect, context, kSpill * (view.onScreen ? view.canvasScale : 1))) return;
    list.localToClip = view.worldToClip * pose;
    list.roundClip = view.onScreen ? context.roundClip : Rect();
    list.roundClipRadius = view.onScreen ? context.roundClipRadius : 0;

    const float zoom = std::max(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1]))) / view.canvasScale;
    if (!(zoom * view.pixelsPerUnit >= kFaintestDensity)) return;
    Brush brush{list, atlas, context.alpha * context.dimming, view.pixelsPerUnit};
    const auto isUnit = [&](float scale) { return std::abs(scale / view.canvasScale - 1) < 1e-4f; };
    // Fails for an object that is scaled within its canvas or turned: at 10 degrees pose[0].x is
    // only 0.985 of the scale. Otherwise its world position is already in pixels, as the screen's
    // projection spans the target's size.
    if (view.onScreen && isUnit(pose[0].x) && isUnit(pose[1].y)) {
      brush.pixelOrigin = Vec2(pose[3]);
    } else {
      brush.density = CoarseDensity(zoom * view.pixelsPerUnit);
    }
    if (picture) Paint(*picture, brush);
    // Text is dimmed less than its face, or white letters would vanish into it.
    brush.alpha = context.alpha * std::cbrt(context.dimming);
    // With a dimming of 0.125 the picture keeps an eighth of its alpha and the text half.
    if (label) Paint(*label, brush);
  }

  /// False if nothing of the rectangle can show.
  bool CutTo(const Rect& clip, const UiRect& rect, const WidgetContext& context, float spill) {
    const Mat4 toCanvas = context.worldToCanvas * rect.object.WorldMatrix();
    const Rect box = rect.LocalRect();
    for (int axis = 0; axis < 2; ++axis) {
      // The canvas coordinate as a function of the local (x, y, 1); column 2 drops out because
      // local z is 0.
      const Vec3 along{toCanvas[0][axis], toCanvas[1][axis], toCanvas[3][axis]};
      for (const Vec3& cut : {along - Vec3(0, 0, clip.Min()[axis]), Vec3(0, 0, clip.Max()[axis]) - along}) {
        // The largest value of the cut over the box. For a clip that ends at x = 100 and a box
        // from 160 to 200 it is 100 - 180 + 20 = -60, beyond a spill of 48.
        const float deepest = glm::dot(cut, Vec3(box.Center(), 1)) + glm::dot(glm::abs(Vec2(cut)), box.Size()) / 2;
        // The line of a text field slides, and shows far outside its own rectangle.
        if (deepest < -spill && (axis == 1 || !rect.object.As<Label>())) return false;
        list.cuts.push_back(cut);
      }
    }
    return true;
  }

  void Submit(const OverlayPass& pass) {
    geometry.Upload(list.vertices, list.indices);
    gpu::Apply({.blending = gpu::Blending::Premultiplied, .depthTest = pass.camera != nullptr});
    atlas.GetTexture().Bind(0);
    for (const DrawList::Batch& batch : list.batches) {
      const bool plain = !batch.sprite && batch.roundClipRadius == 0;
      gpu::Program& program = plain ? plainProgram : pictureProgram;
      program.Use();
      program.Set("atlas", 0);
      if (!plain) {
        // A batch with a rounded clip but no sprite also comes here, and binds the atlas as a
        // stand-by; its vertices carry kNoSprite.
        Texture& sprite = batch.sprite ? *batch.sprite : atlas.GetTexture();
        sprite.Bind(1);
        program.Set("sprite", 1);
        program.Set("spriteIsPremultiplied", sprite.AsTarget() ? 1.0f : 0.0f);
        program.Set("roundClip", Vec4(batch.roundClip.Center(), batch.roundClip.Size() / 2.0f));
        program.Set("roundClipRadius", batch.roundClipRadius);
      }
      geometry.Draw(batch.firstIndex, batch.indexCount);
    }
  }

  Atlas atlas;
  DrawList list;
  gpu::Geometry geometry{kLayout};
  gpu::Program plainProgram{"widget"};
  gpu::Program pictureProgram{"widget", {"PICTURE"}};
};

}  // namespace

void DrawWidgets(const OverlayPass& pass) {
  // Made at the first call and never destroyed, so tiles drawn for one pass are still there for
  // the next.
  static auto& painter = *new Painter;
  painter.Draw(pass);
}

}  // namespace vorn
