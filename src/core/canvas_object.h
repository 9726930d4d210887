#pragma once

#include "core/pooling_object.h"
#include "platform/widgets/canvas.h"

namespace vorn {

/// A pooled object whose canvas is on only while it is out of its pool.
class CanvasObject : public PoolingObject {
 public:
  Ref<Canvas> canvas;

  void OnPoolOut() override { canvas->SetEnabled(true); }
  void OnPoolIn() override { canvas->SetEnabled(false); }

 protected:
  void OnCreate() override { canvas = object.Get<Canvas>(); }
};

}  // namespace vorn
