/*
 * Holds the wheel's slots, draws one by weight and keeps the number of spins left. Init has to run
 * before a count is read or set, since both keys are used without a null check. mUseDayNum_ picks
 * the key for reading, writing and the maximum alike. A draw only returns an Index; lowering the
 * count and paying are left to the caller.
 */
#include "monetisation/spin/SpinMgr.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"

namespace {

constexpr int kDefaultFreeNum = 1;

// A negative weight in the table counts as 0: the slot is never drawn.
int WeightOf(const RefSpin& row) { return row.Probability > 0 ? row.Probability : 0; }

}  // namespace

void SpinMgr::SwitchOn() {
  SingletonRegistry::Track(&SpinMgr::ResetSwitch);
  IsEnabled = true;
}

void SpinMgr::Init() {
  mKeySpinADFreeNum = std::make_unique<Pebblekit::IntCfgKey>("Fac_SpinADFreeNum", kDefaultFreeNum);
  mKeySpinADNumOfDay = std::make_unique<Pebblekit::IntDayCfgKey>("Fac_SpinADFreeNum_NumOfDay", 0);
  InitDic();
  // Switched on after the keys and slots exist, so code that tests IsEnabled first finds them
  // ready.
  SwitchOn();
  mUseDayNum_ = false;
}

void SpinMgr::InitDic() {
  infoList_.clear();
  totalProbability_ = 0;
  for (const auto& [index, row] : RefSpin::cacheMap) {
    if (row->Probability < 0) {
      engine::Log::Error(engine::Culture::Format("refdata/spin slot {0}: weight {1} is below 0, counted as 0", index,
                                                 row->Probability));
    }
    // The slot points at the table's row, so the rows must outlive infoList_. A slot without
    // weight is still added and takes its place on the wheel.
    infoList_.emplace_back(*row);
    totalProbability_ += WeightOf(*row);
  }
  if (totalProbability_ <= 0) engine::Log::Error("refdata/spin has no slot with a weight; the wheel cannot spin");
}

int SpinMgr::mSpinNum() { return mUseDayNum_ ? mKeySpinADNumOfDay->Val() : mKeySpinADFreeNum->Val(); }

void SpinMgr::SetSpinNum(int num) {
  if (mUseDayNum_) {
    mKeySpinADNumOfDay->SetVal(num);
  } else {
    mKeySpinADFreeNum->SetVal(num);
  }
}

int SpinMgr::mMaxSpinNum() const { return mUseDayNum_ ? mKeySpinADNumOfDay->mDefaultVal() : kNoMaximum; }

void SpinMgr::EnableDayNum(int num) {
  mUseDayNum_ = true;
  mKeySpinADNumOfDay->SetDefaultVal(num);
}

void SpinMgr::EnableFreeNum(int num) {
  mUseDayNum_ = false;
  mKeySpinADFreeNum->SetDefaultVal(num);
}

int SpinMgr::GetSpinIndex() const {
  if (totalProbability_ <= 0) return 0;
  // Weights 10, 0 and 30 total 40: r from 1 to 10 takes the first slot, 11 to 40 the third.
  // Starting at 1 matters, as an r of 0 would match a leading slot without weight.
  const int r = Util::RangeWithMax(1, totalProbability_);
  int sum = 0;
  for (const SpinInfo& info : infoList_) {
    sum += WeightOf(*info.refSpin);
    if (sum >= r) return info.refSpin->Index;
  }
  return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
  for (const SpinInfo& info : infoList_) {
    // The pointer leads into infoList_ and is valid only until InitDic rebuilds it.
    if (info.refSpin->Index == index) return &info;
  }
  return nullptr;
}
