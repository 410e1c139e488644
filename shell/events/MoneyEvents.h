#pragma once
// Balance change and summary payloads, and the coin-flight request to the currency bar.
// Each balance creates its change and summary payloads once and broadcasts the same objects after
// every change: a listener copies what it needs before it returns.

#include "engine/math/Vec3.h"
#include "framework/events/GameEvent.h"
#include "park/CurrencyType.h"

class LGCoinChange : public GameEvent {
 public:
  LGCoinChange(double newVal, double oldVal, double changeVal)
      : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
  double mNewVal;
  double mOldVal;
  double mChangeVal;
};

class LGCoinOptChange : public GameEvent {};

class LGDiamondChange : public GameEvent {
 public:
  LGDiamondChange(double newVal, double oldVal, double changeVal)
      : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
  double mNewVal;
  double mOldVal;
  double mChangeVal;
};

class LGDiamondOptChange : public GameEvent {};

class LGBizChange : public GameEvent {
 public:
  LGBizChange(double newVal, double oldVal, double changeVal)
      : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
  double mNewVal;
  double mOldVal;
  double mChangeVal;
};

class LGBizOptChange : public GameEvent {};

class LGCurrencyChange : public GameEvent {
 public:
  LGCurrencyChange(Tidewell::CurrencyType currencyType, double newVal, double oldVal, double changeVal)
      : mCurrencyType(currencyType), mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
  Tidewell::CurrencyType mCurrencyType;
  double mNewVal;
  double mOldVal;
  double mChangeVal;
};

class LGCurrencyOptChange : public GameEvent {
 public:
  explicit LGCurrencyOptChange(Tidewell::CurrencyType currencyType) : mCurrencyType(currencyType) {}
  Tidewell::CurrencyType mCurrencyType;
};

// Icons of a currency flying from a scene position to the currency bar.
class LGCoinFly : public GameEvent {
 public:
  static constexpr float kDefaultRadius = 0.75f;

  LGCoinFly(Tidewell::CurrencyType currencyType, engine::Vec3 start, int count)
      : LGCoinFly(currencyType, start, kDefaultRadius, count) {}
  LGCoinFly(Tidewell::CurrencyType currencyType, engine::Vec3 start, float radius, int count)
      : mCurrencyType(currencyType), mStart(start), mRadius(radius), mCount(count) {}
  Tidewell::CurrencyType mCurrencyType;
  engine::Vec3 mStart;
  float mRadius;
  int mCount;
};

class LGEventSpendCoin : public GameEvent {
 public:
  explicit LGEventSpendCoin(double coin) : mCoin(coin) {}
  double mCoin;
};

class LGEventEarnCoin : public GameEvent {
 public:
  LGEventEarnCoin(int factoryID, int targetID, double coin) : mFactoryID(factoryID), mTargetID(targetID), mCoin(coin) {}
  int mFactoryID;
  int mTargetID;
  double mCoin;
};
