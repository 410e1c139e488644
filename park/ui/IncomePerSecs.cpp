/*
 * Takes one image slot from each child of the container and later switches the slots on or off for
 * a list of ids. Both vectors are filled in the same pass, so index j in either of them belongs to
 * child j.
 */
#include "park/ui/IncomePerSecs.h"

#include <cstddef>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

IncomePerSecs::IncomePerSecs(const engine::SceneObject& container) {
  for (std::size_t i = 0; i < container.childCount(); ++i) {
    const engine::SceneObject& child = container.GetChild(i);
    mImages.emplace_back(child.GetComponent<engine::Image>());
    // A childless child still adds a null entry, which keeps the labels aligned with the images.
    mTexts.emplace_back(child.childCount() > 0 ? child.GetChild(0).GetComponent<engine::Text>() : nullptr);
  }
  engine::Log::Info(engine::Culture::Format("IncomePerSecs mImages:{0}, mTexts:{1},", mImages.size(), mTexts.size()));
}

void IncomePerSecs::SetData(int id, const std::vector<int>& ids) {
  mIDs = ids;
  // Hiding every slot first clears those left over from a longer earlier list.
  for (const engine::Ref<engine::Image>& image : mImages) {
    if (engine::Image* shown = image.Get()) shown->sceneObject().SetActive(false);
  }
  if (ids.size() > mImages.size()) {
    engine::Log::Warning(engine::Culture::Format("IncomePerSecs {0} ids for {1} images: the rest are ignored",
                                                 ids.size(), mImages.size()));
  }
  for (std::size_t j = 0; j < ids.size() && j < mImages.size(); ++j) {
    engine::Image* image = mImages[j].Get();
    if (!image) continue;
    image->sceneObject().SetActive(true);
    // With id 7 and ids {3, 7}, both objects become active but only slot 1 has its image enabled.
    image->SetEnabled(ids[j] == id);
  }
}
