#pragma once
// The art record of a recycling scroll list: the list's parameters with its item template, which the
// window hands to its list adapter.

#include "engine/ui/ScrollViewParams.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class ScrollListArtView : public ArtRecord {
 public:
  engine::ScrollViewListParams mBaseParamsWithPrefab;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
