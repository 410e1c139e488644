#pragma once
// Marks an object whose shapes the blob shadows draw (ProjectorShadow) and keeps whether any camera sees
// it; the world drawing reports that.

#include "engine/scene/Component.h"
#include "engine/scene/TemplateFields.h"

namespace Pebblekit {

class RenderVis : public engine::Component {
 public:
  bool mIsVisible = false;
  // The part of each shape drawn.
  int mSubmeshIndex = 0;

  bool IsVisible() const { return mIsVisible; }
  // Called by the world drawing: seen by some camera, or by none any more.
  void SetSeen(bool seen) { mIsVisible = seen; }

  void BindFields(engine::TemplateFields& fields) { fields("mSubmeshIndex", mSubmeshIndex); }
};

}  // namespace Pebblekit
