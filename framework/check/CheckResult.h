#pragma once
// The result of every game check: whether it passed, the reason, and optional data handed back.
// Whether an action runs is decided by mSuccess alone; the reason only chooses what to show or offer.

#include <any>
#include <string>

#include "framework/check/CheckStatus.h"

namespace Pebblekit {

struct CheckResult {
  bool mSuccess = false;
  CheckStatus mCheckStatus = CheckStatus::Success;
  std::any mData;

  CheckResult() = default;
  CheckResult(bool res, CheckStatus checkStatus) : mSuccess(res), mCheckStatus(checkStatus) {}
  CheckResult(bool res, CheckStatus checkStatus, std::any data)
      : mSuccess(res), mCheckStatus(checkStatus), mData(std::move(data)) {}

  static CheckResult BuildFail(CheckStatus checkStatus) { return {false, checkStatus}; }
  static CheckResult BuildSuccess(std::any data) { return {true, CheckStatus::Success, std::move(data)}; }

  static const CheckResult DefaultSuccess;
  static const CheckResult DefaultFail;

  // "mSuccess:False,mCheckStatus:Fail_MAX"; the data is not shown.
  std::string ToString() const;
};

inline const CheckResult CheckResult::DefaultSuccess{true, CheckStatus::Success};
inline const CheckResult CheckResult::DefaultFail{false, CheckStatus::Fail};

}  // namespace Pebblekit
