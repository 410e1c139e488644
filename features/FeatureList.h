#pragma once
// Sets up a window's recycling list: the adapter on the list record's object, with the record's
// parameters; none, with an error, when the window has no list record.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "ui/art/ScrollListArtView.h"

template <typename TAdapter>
TAdapter* AddListAdapter(TQArt::ScrollListArtView* list, std::string_view window) {
  if (!list) {
    engine::Log::Error(std::string(window) + " has no list");
    return nullptr;
  }
  TAdapter& adapter = list->sceneObject().AddComponent<TAdapter>();
  adapter.SetParameters(list->mBaseParamsWithPrefab);
  return &adapter;
}
