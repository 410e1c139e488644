#pragma once
// A component that offers labelled actions to an authoring tool; subclasses fill the two lists.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Pebblekit {

class EditorButtonBehaviour : public engine::Component {
 public:
  using EditorAct = std::pair<std::string, std::function<void()>>;

  virtual EditorAct mEditorAct() const { return {}; }
  virtual std::vector<EditorAct> mEditorActs() const { return {}; }
};

}  // namespace Pebblekit
