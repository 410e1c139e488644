#pragma once
// The base of art records: one component per window or sub-view holding only references to its
// template's widgets (and a few designer values). Records have no behaviour.

#include "engine/scene/Component.h"

namespace TQArt {

class ArtRecord : public engine::Component {};

}  // namespace TQArt
