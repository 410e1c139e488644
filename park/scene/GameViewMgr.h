#pragma once
// The park view manager, a scene singleton on the launch object: it checks and registers the park
// templates, builds the view of the current park when the game is Ready, replaces it when the current
// park changes, passes the park events of the shown park on to it and ticks it every frame.
//
// The launch object's first child is the park container: a park placed there is shown as it is, else the
// park's template comes from the pool under it.

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "framework/datamgr/GameStatus.h"
#include "framework/events/BaseSend.h"
#include "framework/singleton/TQSingletonBehaviour.h"

class LGCoinOptChange;

namespace Tidewell {

class Factory;
class FactoryInfo;
class LGEventAddProducer;
class LGEventAddRobot;
class LGEventFactoryUpgrade;
class LGEventUnlockBlock;
class LGEventUnlockProducer;
class LGEventSkinChange;
class LGEventUpgradeBlock;

class GameViewMgr : public TQSingletonBehaviour<GameViewMgr> {
 public:
  // Once, at start-up: checks the park templates and subscribes to the status change, the park-switch
  // message and the park events.
  void Init();
  void LogicUpdate();

  void InitFactory();
  Factory* CreateView(FactoryInfo& info);
  Factory* GetAndCreateFactory(FactoryInfo& info);
  void OnFactoryChange(const Pebblekit::SendArgs& args);
  void OnUnlockAllView(const Pebblekit::SendArgs& args);

  Factory* mCurFacView() const { return mCurFacView_.Get(); }
  // Why the park of this template is not shown; empty for a park that runs.
  std::string RefusalOf(std::string_view prefabName) const;

 private:
  // Checks every park's template once and registers the sound ones with the pool.
  void RegisterParkTemplates();
  void OnGameStatusChange(const Pebblekit::GameStatusData& data);
  void OnFactoryUpgrade(const LGEventFactoryUpgrade& evt);
  void OnCoinOptChange(const LGCoinOptChange& evt);
  void OnUnlockBlock(const LGEventUnlockBlock& evt);
  void OnUpgradeBlock(const LGEventUpgradeBlock& evt);
  void OnAddProducer(const LGEventAddProducer& evt);
  void OnUnlockProducer(const LGEventUnlockProducer& evt);
  void OnAddRobot(const LGEventAddRobot& evt);
  void OnSkinChange(const LGEventSkinChange& evt);
  // The shown view when the event names its park; null otherwise.
  Factory* ShownViewOf(int factoryID) const;
  // Takes the shown view down and shows the current park.
  void RebuildCurrent();

  engine::Ref<Factory> mCurFacView_;
  engine::OrderedMap<std::string, std::string> mRefusals;
};

inline const engine::ComponentRegistrar<GameViewMgr> registerGameViewMgr;

}  // namespace Tidewell
