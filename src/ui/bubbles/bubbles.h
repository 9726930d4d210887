#pragma once

#include "core/canvas_object.h"
#include "platform/widgets/graphic.h"

// Panels that float over a target, face the main camera, and run on game time. EmoticonManager hands them out.
namespace vorn {

/// What the two kinds of text bubble share: it pops in, stays two to four seconds by the text's height, and shrinks
/// away.
class TextBubble : public CanvasObject {
 public:
  static constexpr float kHeightOverTarget = 0.9f;
  /// How wide a short text may grow before it wraps, and how wide a long one may.
  static constexpr float kWidestText = 200, kWidestLongText = 420;

  Ref<Picture> bubbleImage;
  Ref<Label> chat;
  /// Empty while the bubble is free.
  Ref<Object> target;
  /// The full size, which grows as the camera backs away.
  Vec3 bubbleScaleFactor{1};
  float scaleFactor = 0.5f;
  /// Added to the text's width and height.
  Vec2 padding;

  void SetTarget(Object& speaker) { target = speaker; }
  /// Starts the whole display again.
  void SetChatMessage(std::string message);
  /// Takes effect when the bubble next grows or shrinks.
  void SetBubbleTextScale();
  /// Ends the display at once.
  void End();

 protected:
  void OnCreate() override;
  virtual void PutAway() = 0;

 private:
  void OnLateFrame() override;
  void FitToText();
  Routine PopUp();
};

/// The city's, which goes back to its pool.
class BubbleText : public TextBubble {
 public:
  static constexpr const char* kPoolKey = "BubbleText";
  static constexpr const char* kTemplate = "UI/BubbleTextCanvas";

  /// Logs the text's size.
  void asdf() const;

 private:
  void OnCreate() override;
  void PutAway() override;
};

/// The personal world's, which is hidden until its target speaks again.
class MyWorldBubbleText : public TextBubble {
 public:
  static constexpr const char* kTemplate = "UI/BubbleTextCanvasMyWorld";

 private:
  void PutAway() override { object.SetActive(false); }
};

class BubbleImage : public Component {
 public:
  Ref<Picture> bubbleImage;
  Ref<Object> target;
  bool onActive = false;

  void SetTarget(Object& followed) { target = followed; }
  void SetChatImage(SpritePtr sprite);
  /// Shows it for three and a half seconds, unless it is being shown.
  void Active();

 private:
  void OnDisable() override { onActive = false; }
  void OnLateFrame() override;
  Routine Display();
};

/// A bar that fills while a pet is walked.
class BubbleSlider : public Component {
 public:
  Ref<Object> target;
  Ref<Picture> fill;
  /// Seconds so far, kept while it is hidden, and seconds to fill.
  float timer = 0;
  float maxValue = 100;
  /// From the target, along the camera's axes.
  Vec3 offset;
  Signal<> onComplete;

  void SetTarget(Object& followed) { target = followed; }

 private:
  void OnLateFrame() override;
};

}  // namespace vorn
