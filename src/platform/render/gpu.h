#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

// A thin layer over OpenGL ES for the platform's own drawing. Making and destroying its objects is safe at any time;
// everything else needs the context, so in an OverlayPass call it only if `submit` is set.
namespace vorn::gpu {

/// Owns one GL object. It tests as empty until it is made, and again once the context that made it has gone.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit Handle(Kind what) : kind(what) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Reset(); }

  explicit operator bool() const;
  /// Makes the object if there is none.
  uint32_t Id();
  void Reset();

 private:
  Kind kind;
  uint32_t id = 0;
  int context = 0;
};

/// assets/shaders/NAME.vert and NAME.frag, compiled when first used. The files leave out `#version` and the default
/// precision, and may `#include "FILE"` from their folder.
class Program {
 public:
  explicit Program(std::string shaderName, std::vector<std::string> defines = {})
      : name(std::move(shaderName)), switches(std::move(defines)) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { Release(); }

  /// Throws std::runtime_error with the compiler's message.
  void Use();
  /// Gives the compiled program back to the driver; the next Use compiles it again. The software renderer's compiler
  /// frees with free() a buffer it took with operator new when it drops a program, which AddressSanitizer reports as
  /// a mismatch: the sanitize test preset turns that one check off, since the driver's code is not ours to mend.
  void Release();
  /// Programs compiled and not yet released or destroyed. On a software renderer each holds a megabyte or so.
  static int LiveCount() { return liveCount; }
  /// After Use. A uniform that the shader lacks is ignored; a sampler is set to its slot.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, Vec2 value);
  void Set(const char* uniform, Vec3 value);
  void Set(const char* uniform, Vec4 value) { Set(uniform, std::span(&value, 1)); }
  void Set(const char* uniform, std::span<const Vec4> values);
  void Set(const char* uniform, const Mat4& value);
  void Set(const char* uniform, std::span<const Mat4> values);

 private:
  void Link();
  int Locate(std::string_view uniform) const;

  static inline int liveCount = 0;

  std::string name;
  std::vector<std::string> switches;
  Handle handle{Handle::Kind::Program};
  bool counted = false;
  std::vector<std::pair<std::string, int>> locations;
};

/// One input of a vertex shader; its `location` is its place in the layout.
struct Attribute {
  /// The bytes are read as numbers from 0 or -1 to 1; the shorts as whole numbers, for a `uvec` input.
  enum Type { Float, UnitByte, SignedUnitByte, UnsignedShort };

  Type type;
  int components;
  size_t offset;
};

/// Vertices and the indices of their triangles.
class Geometry {
 public:
  /// `attributes` must outlive it.
  explicit Geometry(std::span<const Attribute> attributes) : layout(attributes) {}

  /// Replaces the content; fine to do every frame.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
    Upload(std::as_bytes(std::span(vertices)), sizeof(Vertex), indices);
  }
  /// Replaces the indices alone, after an Upload.
  void UploadIndices(std::span<const uint32_t> indices);
  bool IsUploaded() const { return static_cast<bool>(vertexArray); }
  /// `mirrored` swaps fronts and backs.
  void Draw(uint32_t firstIndex, uint32_t indexCount, int instances = 1, bool mirrored = false);

 private:
  void Upload(std::span<const std::byte> vertices, size_t stride, std::span<const uint32_t> indices);

  std::span<const Attribute> layout;
  Handle vertexArray{Handle::Kind::VertexArray};
  Handle vertexBuffer{Handle::Kind::Buffer};
  Handle indexBuffer{Handle::Kind::Buffer};
};

/// Numbers for a vertex shader to look up with texelFetch: four floats a texel, in rows of a fixed width.
class FloatTexture {
 public:
  /// Texels in a row; one row more is taken whenever `texels` needs it.
  static constexpr int kWidth = 768;

  /// Once MarkChanged is called, they reach the GPU at the next Bind.
  std::vector<Vec4> texels;

  void MarkChanged() { changed = true; }
  /// Makes this the texture of a sampler slot. Needs the context.
  void Bind(int slot);

 private:
  Handle handle{Handle::Kind::Texture};
  bool changed = false;
};

/// One triangle that covers the viewport, for a vertex shader that goes by gl_VertexID.
void DrawCover();

/// Whichever is used, a target ends up with its colours multiplied by its alpha.
enum class Blending { Off, Alpha, Premultiplied, Additive };
enum class Stencil {
  Off,
  Mark,     ///< Draws nothing but marks the pixels, hidden ones too.
  Unmarked  ///< Draws only where there is no mark.
};

struct State {
  Blending blending = Blending::Off;
  bool depthTest = false;
  bool depthWrite = false;
  bool cullBack = false;
  Stencil stencil = Stencil::Off;
};
void Apply(const State& state);

/// In pixels of the target.
void SetViewport(const Rect& pixels);
/// Nothing switches it off.
void SetScissor(const std::optional<Rect>& pixels);
/// Depth and stencil, and the colour if one is given, inside the scissor.
void Clear(const std::optional<Color>& color);

/// Real seconds that this thread has spent waiting for the driver since the program began.
double DriverSeconds();

/// Adds its own life to DriverSeconds.
class DriverCall {
 public:
  DriverCall();
  ~DriverCall();
};

}  // namespace vorn::gpu
