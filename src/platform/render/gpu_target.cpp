/*
 * Owns the GL objects behind one drawing surface and carries its pixels from drawing to use.
 * Memory comes late: Configure only records kind and size, and Bind takes the texture and, for
 * scenes, the buffers that drawing needs. A smooth scene is drawn into multisampled buffers, so
 * its texture lags behind until Resolve copies them over; sampling, reading and copying to the
 * window each do that first.
 */
#include "platform/render/gpu_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace vorn::gpu {
namespace {

// Colour and depth of a smooth scene share this count, since GL calls a framebuffer incomplete
// when its attachments differ in samples.
constexpr int kSamples = 4;

/// Puts the framebuffer that is being drawn into back when it ends.
class KeepFramebuffer {
 public:
  // Only the draw binding is remembered; the destructor points both the draw and the read binding
  // at it.
  KeepFramebuffer() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous); }
  ~KeepFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, previous); }

 private:
  GLint previous = 0;
};

void Attach(Handle& buffer, GLenum attachment, GLenum format, int samples, Vec2i size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

// The scissor would clip the blit, so it is off meanwhile. One rectangle serves both sides because
// GLES allows no other when the source has several samples.
void Copy(GLuint from, GLuint to, Vec2i size) {
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

void Target::Configure(Kind newKind, Vec2i newSize) {
  // Clamped before the comparison, so asking for 0 x 720 again and again matches the stored 1 x
  // 720 and releases nothing.
  newSize = glm::max(newSize, 1);
  if (newKind == kind && newSize == size) return;
  kind = newKind;
  size = newSize;
  Release();
}

void Target::Release() {
  for (Handle* handle : {&textureFrame, &samplesFrame, &texture, &depth, &samples}) handle->Reset();
}

void Target::KeepPictureOnly() {
  if (!textureFrame || kind == Kind::Color || kind == Kind::Shadow) return;
  const DriverCall call;
  // Must come before the reset: until then the newest picture of a smooth scene lies only in the
  // samples.
  Resolve();
  for (Handle* handle : {&samplesFrame, &depth, &samples}) handle->Reset();
  glFlush();  // Some drivers free the memory only once the draws that used it have been carried out.
}

void Target::Allocate() {
  if (textureFrame) return;
  const KeepFramebuffer keep;
  const bool shadow = kind == Kind::Shadow;
  GLint boundTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // GLES treats a depth texture with linear filtering as incomplete unless it compares.
  if (shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, boundTexture);

  glBindFramebuffer(GL_FRAMEBUFFER, textureFrame.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture.Id(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // An empty `textureFrame` marks the memory as not taken, so the next Bind tries again.
    textureFrame.Reset();
    texture.Reset();
    throw std::runtime_error("The graphics driver cannot draw a picture of this size");
  }
}

bool Target::AllocateDrawing() {
  if (depth || kind == Kind::Color || kind == Kind::Shadow) return false;
  const KeepFramebuffer keep;
  if (kind == Kind::Scene) {
    glBindFramebuffer(GL_FRAMEBUFFER, textureFrame.Id());
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0, size);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, samplesFrame.Id());
    Attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples, size);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    for (Handle* handle : {&samplesFrame, &depth, &samples}) handle->Reset();
    throw std::runtime_error("The graphics driver cannot draw a picture of this size");
  }
  return true;
}

void Target::Bind() {
  const DriverCall call;
  // Asked before Allocate, which fills `textureFrame`. New colour memory holds nothing defined, so
  // a fresh target and retaken samples are cleared whole, while a plain scene that lost only its
  // depth keeps its colours.
  const bool fresh = !textureFrame;
  Allocate();
  const bool drawingTakenAgain = AllocateDrawing() && !fresh;
  unresolved = kind == Kind::SmoothScene;
  glBindFramebuffer(GL_FRAMEBUFFER, unresolved ? samplesFrame.Id() : textureFrame.Id());
  SetViewport(Rect::FromCorners({}, size));
  SetScissor({});
  if (fresh || (drawingTakenAgain && unresolved)) {
    Clear(kClear);
  } else if (drawingTakenAgain) {
    Clear(std::nullopt);  // The new depth alone; the picture stays.
  }
}

void Target::Resolve() {
  if (!textureFrame) unresolved = false;
  // Lowers the flag as it reads it, so further calls copy nothing until the next Bind raises it.
  if (!std::exchange(unresolved, false)) return;
  const KeepFramebuffer keep;
  Copy(samplesFrame.Id(), textureFrame.Id(), size);
}

void Target::BindAsTexture(int slot) {
  const DriverCall call;
  Resolve();
  glActiveTexture(GL_TEXTURE0 + slot);
  glBindTexture(GL_TEXTURE_2D, texture ? texture.Id() : 0);
}

Image Target::Read() {
  Image image(size.x, size.y);
  if (!textureFrame) return image;
  const DriverCall call;
  Resolve();
  const KeepFramebuffer keep;
  glBindFramebuffer(GL_FRAMEBUFFER, textureFrame.Id());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  for (Color32& pixel : image.Pixels()) {
    // Alpha 51 gives the factor 255 / 51 = 5. An alpha of 0 would divide by zero and 255 would
    // change nothing, so both are passed over.
    if (pixel.a != 0 && pixel.a != 255) pixel = pixel.ToColor().Shaded(255.0f / pixel.a);
  }
  return image;
}

void Target::CopyToWindow() {
  const DriverCall call;
  Resolve();
  Copy(textureFrame.Id(), 0, size);
}

void Target::BindWindow(Vec2i size) {
  const DriverCall call;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport(Rect::FromCorners({}, size));
  SetScissor({});
}

}  // namespace vorn::gpu
