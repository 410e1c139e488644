/*
 * Carries news from the park model as plain payloads, which name the park by number and the block,
 * seat, agent or task by type or ID. A listener reads the fields and finds the object itself. The
 * first group of classes lives in the namespace Tidewell and the rest at global scope, so code
 * outside the namespace has to qualify the first group.
 */
#pragma once
// Payloads of the park model: blocks, seats, agents, skins, tasks, vaults and parks.
// mFactoryID is the park's Index.

#include "engine/core/EnumTable.h"
#include "framework/events/GameEvent.h"
#include "park/ProducerType.h"
#include "park/VaultType.h"

namespace Tidewell {

// Identifies a block by its park and its producer type together, as the type alone does not say
// which park is meant.
class LGEventUnlockBlock : public GameEvent {
 public:
  LGEventUnlockBlock(int factoryID, ProducerType producerType) : mFactoryID(factoryID), mProducerType(producerType) {}
  int mFactoryID;
  ProducerType mProducerType;
};

class LGEventUpgradeBlock : public GameEvent {
 public:
  LGEventUpgradeBlock(int factoryID, ProducerType producerType) : mFactoryID(factoryID), mProducerType(producerType) {}
  int mFactoryID;
  ProducerType mProducerType;
};

// mProducerID: the new seat's item ID.
class LGEventAddProducer : public GameEvent {
 public:
  // Two ints in a row, so a swap compiles unnoticed: park first, then seat.
  LGEventAddProducer(int factoryID, int producerID) : mFactoryID(factoryID), mProducerID(producerID) {}
  int mFactoryID;
  int mProducerID;
};

class LGEventUnlockProducer : public GameEvent {
 public:
  LGEventUnlockProducer(int factoryID, int producerID) : mFactoryID(factoryID), mProducerID(producerID) {}
  int mFactoryID;
  int mProducerID;
};

// mRobotID: the new agent record's item ID.
class LGEventAddRobot : public GameEvent {
 public:
  LGEventAddRobot(int factoryID, int robotID) : mFactoryID(factoryID), mRobotID(robotID) {}
  int mFactoryID;
  int mRobotID;
};

class LGEventSkinChange : public GameEvent {};

// mTaskID: the task row's Index.
class LGEventTaskFinish : public GameEvent {
 public:
  LGEventTaskFinish(int factoryID, int taskID) : mFactoryID(factoryID), mTaskID(taskID) {}
  int mFactoryID;
  int mTaskID;
};

// Close in name to LGEventFactoryUpLevel below, with the same single field, but a separate type in
// the namespace.
class LGEventFactoryUpgrade : public GameEvent {
 public:
  explicit LGEventFactoryUpgrade(int factoryID) : mFactoryID(factoryID) {}
  int mFactoryID;
};

}  // namespace Tidewell

// Global scope starts here, hence the qualified Tidewell::VaultType. Moving a class across this
// border changes its full name for every user.
class LGEventVaultChange : public GameEvent {
 public:
  explicit LGEventVaultChange(Tidewell::VaultType vaultType) : mVaultType(vaultType) {}
  Tidewell::VaultType mVaultType;
};

// Gives the park's number alone; a listener that needs its new state has to read it from the
// model.
class LGEventFactoryUnlock : public GameEvent {
 public:
  explicit LGEventFactoryUnlock(int factoryID) : mFactoryID(factoryID) {}
  int mFactoryID;
};

class LGEventFactoryUpLevel : public GameEvent {
 public:
  explicit LGEventFactoryUpLevel(int factoryID) : mFactoryID(factoryID) {}
  int mFactoryID;
};

// Lets the one payload class below report both the start and the end of a loop.
TIDEWELL_ENUM(LGFactoryLoopType, int, Start = 0, End = 1)

class LGEventFactoryLoop : public GameEvent {
 public:
  LGEventFactoryLoop(int factoryID, LGFactoryLoopType loopType) : mFactoryID(factoryID), mLGFactoryLoopType(loopType) {}
  int mFactoryID;
  LGFactoryLoopType mLGFactoryLoopType;
};

// Names the park whose layout is to be reloaded and carries no layout data.
class LGEventReloadLayout : public GameEvent {
 public:
  explicit LGEventReloadLayout(int factoryID) : mFactoryID(factoryID) {}
  int mFactoryID;
};

class LGEventAddFacProduct : public GameEvent {
 public:
  LGEventAddFacProduct(int factoryID, int productID) : mFactoryID(factoryID), mProductID(productID) {}
  int mFactoryID;
  int mProductID;
};

class LGEventCollectForViewTrigger : public GameEvent {};
