#pragma once
// Marks an object whose shapes the blob shadows draw (ProjectorShadow) and keeps whether any camera sees
// it: seen while the latest world drawing showed a shape of its object or of an active child.

#include "engine/scene/Component.h"
#include "engine/scene/TemplateFields.h"

namespace Pebblekit {

class RenderVis : public engine::Component {
 public:
  bool mIsVisible = false;
  // The part of each shape drawn.
  int mSubmeshIndex = 0;

  bool IsVisible() const { return mIsVisible; }

  void BindFields(engine::TemplateFields& fields) { fields("mSubmeshIndex", mSubmeshIndex); }

 protected:
  void Tick() override;
};

}  // namespace Pebblekit
