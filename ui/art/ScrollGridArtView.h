#pragma once
// The art record of a recycling scroll grid: the grid's parameters with its cell template, which the
// window hands to its grid adapter.

#include "engine/ui/ScrollViewParams.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class ScrollGridArtView : public ArtRecord {
 public:
  engine::ScrollViewGridParams mGridParams;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
