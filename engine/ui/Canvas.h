#pragma once
// A layer of UI: its widgets are drawn, and hit by the pointer, above those of canvases with a lower
// sorting order; within a canvas later siblings are drawn over earlier ones and children over their parent.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class TemplateFields;

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  void BindFields(TemplateFields& fields);

  // Enabled canvases, topmost first: higher sorting order first, and of equal orders the later enabled.
  static void Topmost(std::vector<Canvas*>& out);
  // Forgets every canvas; for tests, after a scene reset.
  static void ClearRegistry();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
