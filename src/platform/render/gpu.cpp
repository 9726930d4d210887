/*
 * Wraps OpenGL ES objects, shaders, vertex data and drawing state so that they can outlast the
 * context that made them. A Handle remembers its context's number; once that changes it tests as
 * empty, and Program and FloatTexture then make and fill theirs again on next use, while a
 * Geometry needs a new Upload. Program::Set acts on whichever program is current, so Use comes
 * first. The driver counters are shared by all DriverCall objects and have no lock, so they suit
 * one thread.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "platform/device/window.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace vorn::gpu {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration driverTime;
Clock::time_point driverEntry;
int driverDepth = 0;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

std::string ReadShader(std::string_view file) {
  constexpr std::string_view kInclude = "#include \"";
  std::string text = ReadAsset(fmt::format("shaders/{}", file));
  // `at` is not moved past a replacement, but the inserted text has had its own includes resolved
  // by the recursion. With a directive at 20 that names a file of 6 letters, start is 30, end is
  // 36 and 17 characters are replaced.
  for (size_t at = 0; (at = text.find(kInclude, at)) != std::string::npos;) {
    const size_t start = at + kInclude.size();
    const size_t end = text.find('"', start);
    text.replace(at, end + 1 - at, ReadShader(text.substr(start, end - start)));
  }
  return text;
}

}  // namespace

// An id from an earlier context means nothing in this one, or may name a different object.
Handle::operator bool() const { return id != 0 && context == Window::ContextNumber(); }

uint32_t Handle::Id() {
  if (*this) return id;
  // A stale id is simply overwritten, since its object went with its context.
  context = Window::ContextNumber();
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
  return id;
}

void Handle::Reset() {
  // Deleting a stale id could destroy an unrelated object that has the same number in the current
  // context.
  if (!*this) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
  id = 0;
}

void Program::Use() {
  const DriverCall call;
  // Link empties the handle when it fails, so each later Use tries again and throws again.
  if (!handle) Link();
  glUseProgram(handle.Id());
}

void Program::Release() {
  // The exchange makes a second Release harmless to the count; the destructor calls it too.
  if (std::exchange(counted, false)) --liveCount;
  handle.Reset();
}

void Program::Link() {
  // One made in a context that has gone is not counted twice.
  if (std::exchange(counted, false)) --liveCount;
  // GLSL wants the version before anything else, so the defines come after it.
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  for (const std::string& define : switches) preamble += fmt::format("#define {}\n", define);
  // Both sources are read before handle.Id() makes the program, so an exception here leaves the
  // handle empty.
  const std::pair<GLenum, std::string> stages[] = {{GL_VERTEX_SHADER, preamble + ReadShader(name + ".vert")},
                                                   {GL_FRAGMENT_SHADER, preamble + ReadShader(name + ".frag")}};
  const GLuint program = handle.Id();
  std::array<char, 2048> text{};
  std::string messages;
  for (const auto& [stage, source] : stages) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = source.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    // Compile status is not asked for: a stage that failed makes the link fail, and the messages
    // gathered here go into that exception.
    messages += text.data();
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    handle.Reset();
    throw std::runtime_error(fmt::format("The shader \"{}\" does not compile: {}{}", name, messages, text.data()));
  }
  counted = true;
  ++liveCount;

  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  locations.clear();
  for (GLint i = 0; i < count; ++i) {
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, text.size(), nullptr, &length, &type, text.data());
    const std::string_view uniform = text.data();
    // The driver reports an array as "name[0]". It is stored without the bracket, so Set finds it
    // by its plain name.
    locations.emplace_back(uniform.substr(0, uniform.find('[')), glGetUniformLocation(program, text.data()));
  }
}

int Program::Locate(std::string_view uniform) const {
  const auto found = std::ranges::find(locations, uniform, &decltype(locations)::value_type::first);
  // GL silently ignores a location of -1, so setting an absent uniform does nothing.
  return found == locations.end() ? -1 : found->second;
}

void Program::Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }

void Program::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }

void Program::Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }

void Program::Set(const char* uniform, std::span<const Vec4> values) {
  if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Mat4> values) {
  if (!values.empty())
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

void Geometry::Upload(std::span<const std::byte> vertices, size_t stride, std::span<const uint32_t> indices) {
  const DriverCall call;
  // Must be asked before vertexArray.Id() below, which would make it true at once. A first upload
  // is taken as lasting, a repeated one as changing often.
  const GLenum usage = IsUploaded() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // Bound first, because the vertex array records the index buffer and the attribute pointers set
  // after it.
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  // In the order of Attribute::Type, whose value is the index.
  constexpr GLenum kTypes[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_SHORT};
  for (GLuint location = 0; const Attribute& attribute : layout) {
    glEnableVertexAttribArray(location);
    // The library takes an offset into the bound buffer as a pointer.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    const auto* offset = reinterpret_cast<const void*>(attribute.offset);
    // NOLINTEND(performance-no-int-to-ptr)
    const auto gap = static_cast<GLsizei>(stride);
    if (attribute.type == Attribute::UnsignedShort) {
      glVertexAttribIPointer(location++, attribute.components, kTypes[attribute.type], gap, offset);
    } else {
      glVertexAttribPointer(location++, attribute.components, kTypes[attribute.type],
                            attribute.type != Attribute::Float, gap, offset);
    }
  }
}

void Geometry::UploadIndices(std::span<const uint32_t> indices) {
  const DriverCall call;
  // The index buffer's binding belongs to the vertex array, so binding it with another one bound
  // would alter that one.
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(uint32_t firstIndex, uint32_t indexCount, int instances, bool mirrored) {
  const DriverCall call;
  // Clockwise triangles are fronts; a mirroring transform reverses them on the screen. The first
  // index is passed on in bytes, so 6 becomes 24.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(vertexArray.Id());
  // NOLINTBEGIN(performance-no-int-to-ptr): an offset into the bound buffer, as above.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), instances);
  // NOLINTEND(performance-no-int-to-ptr)
}

void FloatTexture::Bind(int slot) {
  const DriverCall call;
  glActiveTexture(GL_TEXTURE0 + slot);
  // Noted before Id() makes the texture, as a new one needs its filters and its content.
  const bool made = static_cast<bool>(handle);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  if (!made) {
    // Floats cannot be filtered, and a texture that would need to be is read as zeros.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // Rounded up: 768 texels take one row, 769 take two.
  const auto rows = static_cast<GLsizei>((texels.size() + kWidth - 1) / kWidth);
  // Uploads if marked or if the texture is new, as after a change of context. With no texels it
  // returns before the exchange, so the mark stays.
  if (rows == 0 || !(std::exchange(changed, false) || !made)) return;
  // GL reads whole rows, so the vector itself grows to fill the last one: 769 texels become 1536.
  texels.resize(static_cast<size_t>(rows) * kWidth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, rows, 0, GL_RGBA, GL_FLOAT, texels.data());
}

void DrawCover() {
  const DriverCall call;
  // Keeps the arrays of an earlier Geometry out of this draw.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Sets every part of the state, so nothing carries over from the previous draw.
void Apply(const State& state) {
  const DriverCall call;
  Switch(GL_BLEND, state.blending != Blending::Off);
  if (state.blending == Blending::Additive) {
    // Adds light in proportion to alpha and leaves the target's own alpha alone.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    const GLenum source = state.blending == Blending::Alpha ? GL_SRC_ALPHA : GL_ONE;
    // Alpha builds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite);
  Switch(GL_CULL_FACE, state.cullBack);

  const bool marks = state.stencil == Stencil::Mark;
  Switch(GL_STENCIL_TEST, state.stencil != Stencil::Off);
  glStencilFunc(marks ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
  // Mark also replaces where the depth test fails, which is how hidden pixels get marked. Unmarked
  // marks each pixel it draws, so overlapping triangles touch it only once.
  glStencilOp(GL_KEEP, marks ? GL_REPLACE : GL_KEEP, GL_REPLACE);
  glColorMask(!marks, !marks, !marks, !marks);
}

void SetViewport(const Rect& pixels) {
  const Vec2i min = glm::round(pixels.Min());
  // Rounds the corners and not the size, so that neighbours meet: one from 10.4 to 20.6 covers 10
  // to 21, 11 pixels, where its rounded size would give 10.
  const Vec2i size = glm::max(Vec2i(glm::round(pixels.Max())) - min, 0);
  glViewport(min.x, min.y, size.x, size.y);
}

void SetScissor(const std::optional<Rect>& pixels) {
  Switch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const Vec2i min = glm::round(pixels->Min());
  const Vec2i size = glm::max(Vec2i(glm::round(pixels->Max())) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

void Clear(const std::optional<Color>& color) {
  const DriverCall call;
  // glClear obeys the depth and colour masks, so both are opened first. The state stays this way
  // afterwards.
  Apply({.depthWrite = true});
  // Targets hold colour multiplied by alpha, so a red of 1 at alpha 0.5 is cleared to 0.5.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// A call still in progress is not included until it ends.
double DriverSeconds() { return std::chrono::duration<double>(driverTime).count(); }

DriverCall::DriverCall() {
  // Only the outermost call is timed; Clear calls Apply, for example, and that time must not count
  // twice.
  if (driverDepth++ == 0) driverEntry = Clock::now();
}

DriverCall::~DriverCall() {
  if (--driverDepth == 0) driverTime += Clock::now() - driverEntry;
}

}  // namespace vorn::gpu
