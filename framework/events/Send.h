#pragma once
// The game's numbered message channel; this product only announces a switch of the current park on it.

#include <cstdint>

#include "engine/core/EnumTable.h"
#include "framework/events/BaseSend.h"

namespace Pebblekit {

TIDEWELL_ENUM(SendType, std::int32_t, LoadingProgress = 1, UnlockAllView = 2, FactoryChange = 3)

class Send : public BaseSend<SendType, Send> {
 public:
  static void RegisterMsg(SendType type, BroadcastCallBack callback) {
    Instance().BaseRegisterMsg(type, std::move(callback));
  }
  static void UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseUnregisterMsg(type, callback);
  }
  static void SendMsg(SendType type, const SendArgs& objs) { Instance().BaseSendMsg(type, objs); }
};

}  // namespace Pebblekit
