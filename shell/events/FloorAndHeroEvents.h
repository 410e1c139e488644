/*
 * Carries floor, hero and product news as plain payloads. Most hold only integer IDs, with the
 * factory first where there is one, so a listener has to look the object up itself. Several
 * classes have the same fields and differ by type alone.
 */
#pragma once
// Payloads of floors, heroes, products and the next world, kept for the spare screens and features.

#include <utility>
#include <vector>

#include "framework/events/GameEvent.h"

class LGEventFloorUnlock : public GameEvent {
 public:
  // Swapped arguments would still compile, as both are ints; the order is factory, then floor.
  LGEventFloorUnlock(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
  int mFactoryID;
  int mFloorID;
};

class LGEventFloorStateChange : public GameEvent {
 public:
  LGEventFloorStateChange(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
  int mFactoryID;
  int mFloorID;
};

class LGEventFloorUpgrade : public GameEvent {
 public:
  LGEventFloorUpgrade(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
  int mFactoryID;
  int mFloorID;
};

class LGEventPrestigeUpgrade : public GameEvent {
 public:
  LGEventPrestigeUpgrade(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
  int mFactoryID;
  int mFloorID;
};

// Has the same fields as LGEventPrestigeUpgrade but no relation to it beyond GameEvent, so
// handling one does not handle the other.
class UIEventPrestigeUpgrade : public GameEvent {
 public:
  UIEventPrestigeUpgrade(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
  int mFactoryID;
  int mFloorID;
};

class LGEventAddProduct : public GameEvent {
 public:
  // Runs from the widest ID to the narrowest: factory, floor, product.
  LGEventAddProduct(int factoryID, int floorID, int productID)
      : mFactoryID(factoryID), mFloorID(floorID), mProductID(productID) {}
  int mFactoryID;
  int mFloorID;
  int mProductID;
};

class LGEventAddHero : public GameEvent {
 public:
  LGEventAddHero(int factoryID, int heroID) : mFactoryID(factoryID), mHeroID(heroID) {}
  int mFactoryID;
  int mHeroID;
};

class LGEventReloadHero : public GameEvent {
 public:
  LGEventReloadHero(int factoryID, int heroID, bool isCreate) : mFactoryID(factoryID), mHeroID(heroID), mIsCreate(isCreate) {}
  int mFactoryID;
  int mHeroID;
  bool mIsCreate;
};

// Names one new hero and a list of the heroes to be deleted.
class LGEventMergeHero : public GameEvent {
 public:
  // Takes the list by value and moves it in, so a caller that passes a temporary pays for no copy,
  // and the payload owns its list.
  LGEventMergeHero(int factoryID, int newHeroID, std::vector<int> delHeroIds)
      : mFactoryID(factoryID), mNewHeroID(newHeroID), mDelHeroIds(std::move(delHeroIds)) {}
  int mFactoryID;
  int mNewHeroID;
  std::vector<int> mDelHeroIds;
};

class LGEventUpgradeAttr : public GameEvent {};

class LGEventKillBoss : public GameEvent {};

class LGEventKillEnemy : public GameEvent {
 public:
  explicit LGEventKillEnemy(int num) : mNum(num) {}
  int mNum;
};

class UIEventHeroSelected : public GameEvent {
 public:
  // The level comes before the index, and neither is a hero ID.
  UIEventHeroSelected(int level, int index) : mLevel(level), mIndex(index) {}
  int mLevel;
  int mIndex;
};

class UIEventSummonCurLevelHeroByAD : public GameEvent {
 public:
  explicit UIEventSummonCurLevelHeroByAD(int level) : mLevel(level) {}
  int mLevel;
};

class UIEventEnterNextWorld : public GameEvent {};
