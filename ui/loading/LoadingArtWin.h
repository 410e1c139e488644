#pragma once
// The loading screen's art record. The screen sets nothing at run time: its picture and its localised
// label are template data.

#include "ui/window/ArtRecord.h"

namespace TQArt {

class LoadingArtWin : public ArtRecord {};

}  // namespace TQArt
