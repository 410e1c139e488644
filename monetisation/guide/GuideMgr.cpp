/*
 * Keeps the tutorial's position in stored keys, in one of two modes chosen by InitMode. Single
 * mode stores one step number and looks up its table row. Line mode groups the sorted rows into
 * lines, enters one line at a time, walks its steps and records the entry as finished. The
 * current-row pointers are rebuilt from the keys on loading. InitMode has to come first, because
 * it creates the keys of its mode and the line methods use theirs without a check.
 */
#include "monetisation/guide/GuideMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "shell/events/AppEvents.h"

namespace Tidewell {
namespace {

constexpr double kLineCheckGapSecs = 5.0;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void GuideMgr::InitMode(bool multiLine) {
  mIsMultiLine_ = multiLine;
  if (!multiLine) {
    mKeySingleGuideIndex = std::make_unique<Pebblekit::IntCfgKey>("GuildeMgr_SingleGuideIndex", 1);
    LoadSingleRefGuide();
    return;
  }
  mKeyCurLineGuide = std::make_unique<Pebblekit::IntCfgKey>("GuildeMgr_CurLineGuide", 0);
  mKeyCurLineGuideStep = std::make_unique<Pebblekit::IntCfgKey>("GuildeMgr_CurLineGuideStep", 0);
  mKeyFinishedLineGuides =
      std::make_unique<Pebblekit::IntListCfgKey>("GuildeMgr_FinishedLineGuides", std::vector<std::int32_t>{});
  mLineGuideInfos_.clear();
  std::vector<const RefGuide*> rows;
  for (const auto& [index, row] : RefGuide::cacheMap) rows.push_back(row.get());
  // The grouping below gives each step to the last "Check" row before it, so the rows must be in
  // Index order.
  std::stable_sort(rows.begin(), rows.end(), [](const RefGuide* a, const RefGuide* b) { return a->Index < b->Index; });
  LineGuideInfo* open = nullptr;
  // For example, rows 10 Check, 11, 12, 20 Check, 21 with 20 already finished give one line: entry
  // 10 with steps 11 and 12. Row 21 is dropped because a finished entry leaves no line open. A
  // "None" row ends the reading, whatever follows it.
  for (const RefGuide* row : rows) {
    if (StartsWith(row->ActType, "None")) break;
    if (StartsWith(row->ActType, "Check")) {
      if (IsFinished(row->Index)) {
        open = nullptr;
      } else {
        // This pointer is good only until the next emplace_back, which may move the lines; by then
        // it is replaced.
        open = &mLineGuideInfos_.emplace_back(*row);
      }
    } else if (open) {
      open->AddRefGuide(*row);
    }
  }
  LoadLineGuide();
}

int GuideMgr::mCurGuideIndex() {
  if (!mIsMultiLine_) return mKeySingleGuideIndex ? mKeySingleGuideIndex->Val() : 0;
  return mCurLineGuideStep ? mCurLineGuideStep->Index : 0;
}

void GuideMgr::TriggerGuide(int conditionLevel, bool force) {
  if (mIsMultiLine_) {
    engine::Log::Error("not supported");
    return;
  }
  if (!mKeySingleGuideIndex) return;
  // With the stored step at 2, a call with 2 moves it to 3 and a repeated call with 2 does
  // nothing. With force the step is set whatever it was, even backwards: from 5, a forced 2 gives
  // 3.
  if (!force && conditionLevel != mKeySingleGuideIndex->Val()) return;
  mKeySingleGuideIndex->SetVal(conditionLevel + 1);
  LoadSingleRefGuide();
  Announce(mKeySingleGuideIndex->Val());
}

void GuideMgr::StepGuide() {
  if (const RefGuide* current = mCurGuide()) StepGuideWithCur(current->Index);
}

// Single mode ignores the index and adds one to the stored step. Line mode without a current line
// takes the index as the entry of a line to start. Within a line it looks for exactly index + 1,
// so step numbers must have no gaps: after 12, a line without a row 13 ends.
void GuideMgr::StepGuideWithCur(int index) {
  if (!mIsMultiLine_) {
    if (!mKeySingleGuideIndex) return;
    mKeySingleGuideIndex->SetVal(mKeySingleGuideIndex->Val() + 1);
    LoadSingleRefGuide();
    Announce(mKeySingleGuideIndex->Val());
    return;
  }
  if (!mCurLineGuide) {
    EnterLineGuide(index);
    return;
  }
  const RefGuide* next = nullptr;
  for (const RefGuide* step : mCurLineGuide->mRefGuides) {
    if (step->Index == index + 1) {
      next = step;
      break;
    }
  }
  // Sent before the key is overwritten, so listeners get the number of the step being left.
  Pebblekit::EventManager::Broadcast(LGEventGuideExit(mKeyCurLineGuideStep->Val()));
  if (!next) {
    ExitLineGuide();
    return;
  }
  mKeyCurLineGuideStep->SetVal(index + 1);
  mCurLineGuideStep = next;
  Announce(mKeyCurLineGuideStep->Val());
}

void GuideMgr::ForceSetGuideLevel(int level) {
  if (mIsMultiLine_) {
    EnterLineGuide(level);
    return;
  }
  if (!mKeySingleGuideIndex) return;
  mKeySingleGuideIndex->SetVal(level);
  LoadSingleRefGuide();
  Announce(level);
}

void GuideMgr::EnterLineGuide(int index) {
  std::string entries;
  for (const LineGuideInfo& line : mLineGuideInfos_) {
    if (!entries.empty()) entries += ",";
    entries += engine::Culture::FormatInt(line.mGuideEntry->Index);
  }
  engine::Log::Info(engine::Culture::Format("EnterLineGuide index:{0}, entries:{1}", index, entries));
  // An index that no loaded line opens with also ends the line in progress, and level 0 is
  // announced.
  if (!PendingLine(index)) {
    ClearLineGuide();
    return;
  }
  mKeyCurLineGuide->SetVal(index);
  mKeyCurLineGuideStep->SetVal(index + 1);
  LoadLineGuide();
  // LoadLineGuide falls back to the entry row when the line has no step index + 1. Entry 10
  // without a row 11 therefore counts as finished at once.
  if (mCurLineGuide && mCurLineGuideStep == mCurLineGuide->mGuideEntry) {
    ExitLineGuide();
  } else {
    Announce(mKeyCurLineGuideStep->Val());
  }
}

void GuideMgr::ExitLineGuide() {
  const int line = mKeyCurLineGuide->Val();
  if (line > 0) {
    engine::Log::Info(engine::Culture::Format("ExitLineGuide Index:{0}", line));
    std::vector<std::int32_t> finished = mKeyFinishedLineGuides->Val();
    finished.push_back(line);
    mKeyFinishedLineGuides->SetVal(std::move(finished));
    // Both pointers are dropped before the erase, which destroys or moves the line that
    // mCurLineGuide points at.
    mCurLineGuide = nullptr;
    mCurLineGuideStep = nullptr;
    std::erase_if(mLineGuideInfos_, [this](const LineGuideInfo& info) { return IsFinished(info.mGuideEntry->Index); });
  }
  ClearLineGuide();
  // Starts the pause that mCanCheckGuide measures, even when no line was current.
  mLastLineCheckTime = Util::CurrentSecondsOfDouble();
}

void GuideMgr::ClearLineGuide() {
  mKeyCurLineGuide->SetVal(0);
  mCurLineGuide = nullptr;
  mKeyCurLineGuideStep->SetVal(0);
  mCurLineGuideStep = nullptr;
  // Announced last, so listeners that ask for the current guide already see none.
  Announce(0);
}

void GuideMgr::LoadLineGuide() {
  const int line = mKeyCurLineGuide->Val();
  mCurLineGuide = nullptr;
  mCurLineGuideStep = nullptr;
  if (line <= 0) return;
  const LineGuideInfo* info = PendingLine(line);
  if (!info) {
    engine::Log::Error(engine::Culture::Format("line {0} not existed", line));
    return;
  }
  mCurLineGuide = info;
  const int step = mKeyCurLineGuideStep->Val();
  for (const RefGuide* row : info->mRefGuides) {
    if (row->Index == step) mCurLineGuideStep = row;
  }
  if (!mCurLineGuideStep) {
    engine::Log::Info(engine::Culture::Format("LoadLineGuide LineGuide:{0} has no child", line));
    mCurLineGuideStep = info->mGuideEntry;
  }
}

void GuideMgr::LoadSingleRefGuide() {
  // With an empty table the lookup is skipped, which avoids an error log at each step; the stored
  // step number still works without a row.
  if (RefGuide::cacheMap.Empty() || !mKeySingleGuideIndex) return;
  mSingleGuide = RefGuide::GetRef(mKeySingleGuideIndex->Val());
}

// Writes the entry to the stored list once. The loaded lines are not touched here; they are
// filtered when a line is next exited or InitMode runs.
void GuideMgr::ForceFinishMultiGuide(int guide) {
  if (!mKeyFinishedLineGuides || IsFinished(guide)) return;
  std::vector<std::int32_t> finished = mKeyFinishedLineGuides->Val();
  finished.push_back(guide);
  mKeyFinishedLineGuides->SetVal(std::move(finished));
}

bool GuideMgr::IsGuideByType(std::string_view actType) const {
  const RefGuide* current = mCurGuide();
  return current && current->ActType == actType;
}

// In single mode, at step 3 a row with Index 2 gives true and one with Index 3 gives false; a type
// not in the table gives false. In line mode a loaded entry gives true only while its line is the
// current one, and a type that opens no loaded line gives true.
bool GuideMgr::IsGuideGreaterThan(std::string_view actType) {
  if (!mIsMultiLine_) {
    const RefGuide* row = RefGuide::GetByActType(actType);
    return row && row->Index < mCurGuideIndex();
  }
  for (const LineGuideInfo& line : mLineGuideInfos_) {
    if (line.mGuideEntry->ActType == actType) return &line == mCurLineGuide;
  }
  return true;
}

bool GuideMgr::mCanCheckGuide() const {
  // Zero means that no line has ended since this manager was created, so there is nothing to wait
  // for.
  if (!mIsMultiLine_ || mLastLineCheckTime <= 0.0) return true;
  return Util::CurrentSecondsOfDouble() - mLastLineCheckTime > kLineCheckGapSecs;
}

std::vector<int> GuideMgr::mFinishedLineGuides() const {
  return mKeyFinishedLineGuides ? mKeyFinishedLineGuides->Val() : std::vector<int>{};
}

void GuideMgr::Announce(int level) const { Pebblekit::EventManager::Broadcast(LGEventGuideLVChange(level)); }

bool GuideMgr::IsFinished(int entryIndex) const {
  if (!mKeyFinishedLineGuides) return false;
  const std::vector<std::int32_t>& finished = mKeyFinishedLineGuides->Val();
  return std::find(finished.begin(), finished.end(), entryIndex) != finished.end();
}

// Points into mLineGuideInfos_, so the result must not be kept across a change to that vector.
LineGuideInfo* GuideMgr::PendingLine(int entryIndex) {
  for (LineGuideInfo& line : mLineGuideInfos_) {
    if (line.mGuideEntry->Index == entryIndex) return &line;
  }
  return nullptr;
}

}  // namespace Tidewell
