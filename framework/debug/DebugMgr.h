#pragma once
// The debug switchboard: named debug-menu entries (label, optional key, action) and the three debug
// questions the game asks. This product ships no debug build: IsDebug, IsShowTriangleNum and
// mForceAdNotReady are constant false, no overlay is drawn and no key is polled, so no entry ever runs.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/HotKey.h"
#include "engine/scene/TemplateFields.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class DebugMgr : public TQSingletonBehaviour<DebugMgr> {
 public:
  using Action = std::function<void()>;
  using TextProducer = std::function<std::string()>;

  struct DebugMenu {
    std::string name;
    engine::HotKey keyCode = engine::HotKey::None;
    Action action;
  };

  // Scene switches the debug questions do not read.
  bool ForceAdNotReady = false;
  bool _IsShowTriangleNum = false;

  void BindFields(engine::TemplateFields& fields);

  static constexpr bool IsDebug() { return false; }
  static constexpr bool IsShowTriangleNum() { return false; }
  static constexpr bool mForceAdNotReady() { return false; }

  void AddDebugMenu(std::string menuName, engine::HotKey keyCode, Action action);
  void AddDebugMenu(std::string menuName, Action action);
  // A permanent overlay line; there is no overlay in this product.
  void DebugForever(const TextProducer& /*producer*/, bool /*insertFirst*/ = false) {}

  // The registered entries, in registration order.
  const std::vector<DebugMenu>& Menus() const { return _menus; }

 protected:
  void InitSingleton() override;

 private:
  std::vector<DebugMenu> _menus;
};

}  // namespace Pebblekit
