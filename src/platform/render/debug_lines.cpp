/*
 * Keeps a list of coloured line segments and draws each as a thin quad over every camera's
 * picture. Add, Count and Clear touch only the list in the single Drawer, whose constructor hooks
 * it to signals that draw it, prune it at the end of a frame and empty it at shutdown. Draw
 * rebuilds the quads for each camera, since their shape depends on its projection and pixel size.
 */
#include "platform/render/debug_lines.h"

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

/// Pixels across.
constexpr float kWidth = 2;

struct Segment {
  Vec3 start, end;
  Color32 color;
  bool depthTest = true;
  int64_t frame = 0;  ///< The one it was added in.
  double until = 0;   ///< Game time.
};

struct Vertex {
  Vec4 position;  ///< In clip space.
  Color32 color;
};

constexpr gpu::Attribute kLayout[] = {{gpu::Attribute::Float, 4, offsetof(Vertex, position)},
                                      {gpu::Attribute::UnitByte, 4, offsetof(Vertex, color)}};

class Drawer {
 public:
  static Drawer& Get() {
    // Never freed, so no destructor releases its GPU handles while the program's statics are torn
    // down.
    static Drawer& drawer = *new Drawer;
    return drawer;
  }

  std::vector<Segment> segments;

 private:
  Drawer() {
    Graphics::onWorldOverlay.Connect(Forever(), [this](const OverlayPass& pass) { Draw(pass); });
    Runtime::On(Phase::FrameEnd).Connect(Forever(), [this] { Prune(); });
    Runtime::OnShutdown().Connect(Forever(), [this] { segments.clear(); });
  }

  void Prune() {
    const int64_t frame = Time::FrameCount();
    // Both limits must have passed. One added at game time 10 for 0.5 seconds goes at the first
    // frame end at or after 10.5.
    std::erase_if(segments, [&](const Segment& s) { return s.frame <= frame && s.until <= Time::Now(); });
  }

  void Draw(const OverlayPass& pass) {
    if (segments.empty() || !pass.camera) return;
    const Mat4 worldToClip = pass.camera->Projection() * pass.camera->WorldToView();
    const Vec2 pixels = Vec2(pass.targetSize) * pass.camera->viewport.Size();
    // The depth-tested batch goes first, so that the untested lines end up on top.
    for (const bool depthTest : {true, false}) {
      vertices.clear();
      indices.clear();
      for (const Segment& segment : segments) {
        if (segment.depthTest == depthTest) AddQuad(segment, worldToClip, pixels);
      }
      if (indices.empty()) continue;
      // Counted even if the pass does not submit; the GL calls below must then be skipped.
      ++pass.stats.drawCalls;
      pass.stats.triangles += static_cast<int>(indices.size() / 3);
      if (!pass.submit) continue;
      geometry.Upload(vertices, indices);
      gpu::Apply({.blending = gpu::Blending::Premultiplied, .depthTest = depthTest});
      program.Use();
      geometry.Draw(0, static_cast<uint32_t>(indices.size()));
    }
  }

  /// A strip of kWidth pixels, widened on the screen, so that it looks the same at any distance.
  void AddQuad(const Segment& segment, const Mat4& worldToClip, Vec2 pixels) {
    Vec4 a = worldToClip * Vec4(segment.start, 1), b = worldToClip * Vec4(segment.end, 1);
    // A segment that reaches behind the camera is cut where it crosses the near side.
    const auto nearSide = [](const Vec4& p) { return p.z + p.w; };
    if (nearSide(a) < 0 && nearSide(b) < 0) return;
    // With -1 at a and 3 at b the fraction is -1 / (-1 - 3) = 0.25, the point where z + w is 0.
    if (nearSide(a) < 0) a = glm::mix(a, b, nearSide(a) / (nearSide(a) - nearSide(b)));
    if (nearSide(b) < 0) b = glm::mix(b, a, nearSide(b) / (nearSide(b) - nearSide(a)));
    const Vec2 across = (Vec2(b) / std::max(b.w, 1e-6f) - Vec2(a) / std::max(a.w, 1e-6f)) * pixels;
    const float length = glm::length(across);
    // Clip space is 2 units across, so at 800 pixels 2 / 800 is one pixel, and the two sides
    // together make kWidth. A segment with no length on the screen would divide by zero.
    const Vec2 side = length > 0 ? Vec2(-across.y, across.x) / length * kWidth / pixels : Vec2(kWidth / pixels.x, 0);
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const auto& [end, sign] : {std::pair{a, -1.0f}, {a, 1.0f}, {b, 1.0f}, {b, -1.0f}}) {
      // The GPU divides by w later, so the offset is multiplied by it here to keep its size in
      // pixels.
      vertices.push_back({end + Vec4(side * sign * end.w, 0, 0), segment.color});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(base + corner);
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  gpu::Geometry geometry{kLayout};
  gpu::Program program{"line"};
};

}  // namespace

void DebugLines::Add(Vec3 start, Vec3 end, Color color, float seconds, bool depthTest) {
  Drawer::Get().segments.push_back(
      {start, end, Color32(color), depthTest, Time::FrameCount(), Time::Now() + std::max(seconds, 0.0f)});
}

size_t DebugLines::Count() { return Drawer::Get().segments.size(); }

void DebugLines::Clear() { Drawer::Get().segments.clear(); }

}  // namespace vorn
