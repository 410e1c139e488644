/*
 * Keeps one buff's end time and permanent flag in persisted keys and answers queries from them and
 * the clock. Grants and expiry both end in Changed, which broadcasts first and then notifies the
 * shared subject. The countdown only tidies up a passed end, so IsEffect can already be false
 * before listeners hear of it.
 */
#include "park/economy/BuffInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "shell/events/BoostEvents.h"

namespace Tidewell {
namespace {
constexpr float kCheckSecs = 1.0f;
}  // namespace

BuffInfo::BuffInfo(BuffType buffType, Pebblekit::Subject& profitSubject)
    : mBuffType(buffType), mProfitSubject(profitSubject) {
  // The enum member's name becomes part of the key, as in Buff_Profit_2_EndTime, so renaming a
  // member loses its saved state.
  const std::string name = "Buff_" + engine::EnumName(buffType);
  mEndTime = std::make_unique<Pebblekit::LongCfgKey>(name + "_EndTime", 0);
  mIsForever = std::make_unique<Pebblekit::BoolCfgKey>(name + "_IsForever", false);
  mCountDown = std::make_unique<Pebblekit::CountDown>(kCheckSecs, [this] { OnProcessBuff(); }, name);
}

bool BuffInfo::IsEffect() { return IsForever() || Util::CurrentSeconds() < mEndTime->Val(); }

std::int64_t BuffInfo::LeftTime() {
  if (IsForever()) return std::numeric_limits<std::int64_t>::max();
  return mEndTime->Val() - Util::CurrentSeconds();
}

double BuffInfo::LeftTimeOfDouble() {
  if (IsForever()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(mEndTime->Val()) - Util::CurrentSecondsOfDouble();
}

void BuffInfo::OpenBuffer(std::int64_t secs) {
  // With now at 1000, a stored end of 1030 plus 60 s gives 1090, while a passed or zero end gives
  // 1060.
  mEndTime->SetVal(std::max(Util::CurrentSeconds(), mEndTime->Val()) + secs);
  Changed(true);
}

void BuffInfo::OpenBufferForever() {
  mIsForever->SetVal(true);
  Changed(true);
}

void BuffInfo::LogicUpdate() {
  if (!IsForever() && mEndTime->Val() > 0) mCountDown->Tick();
}

void BuffInfo::OnProcessBuff() {
  if (IsEffect()) return;
  engine::Log::Info(engine::Culture::Format("OnProcessBuff mBuffType {0} EndTime{1} Timeout",
                                            engine::EnumName(mBuffType), mEndTime->Val()));
  // Zero stops the ticking in LogicUpdate, so one expiry is announced once.
  mEndTime->SetVal(0);
  Changed(false);
}

void BuffInfo::Changed(bool isOpen) {
  Pebblekit::EventManager::Broadcast(LGEventProfitOpen(isOpen));
  mProfitSubject.Notify();
}

}  // namespace Tidewell
