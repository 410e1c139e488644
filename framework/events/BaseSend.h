#pragma once
// A numbered message channel: callbacks registered per number receive the message's argument array,
// synchronously, in registration order.
//
// A callback is registered at most once per number. Each send runs over the list as it stood when it
// began, so registrations and removals made meanwhile take effect from the next send; an exception in a
// callback stops the send and reaches the sender. A callback whose Trackable target is gone is skipped.

#include <any>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "framework/singleton/TQSingleton.h"

namespace Pebblekit {

using SendArgs = std::vector<std::any>;
using BroadcastCallBack = engine::Delegate<void(const SendArgs&)>;

template <typename TEnum, typename TSelf>
class BaseSend : public TQSingleton<TSelf> {
 public:
  void BaseRegisterMsg(TEnum type, BroadcastCallBack callback) { broadcastTable[type].Add(std::move(callback)); }

  void BaseUnregisterMsg(TEnum type, const BroadcastCallBack& callback) {
    if (auto* callbacks = broadcastTable.Find(type)) callbacks->Remove(callback);
  }

  void BaseSendMsg(TEnum type, const SendArgs& objs) const {
    const auto* callbacks = broadcastTable.Find(type);
    if (!callbacks) return;
    // A copy shares the current list; a callback that registers a new number may move the original.
    const engine::UniqueEvent<const SendArgs&> snapshot = *callbacks;
    snapshot.Invoke(objs);
  }

 protected:
  // A number's list stays once made, even when it becomes empty.
  engine::OrderedMap<TEnum, engine::UniqueEvent<const SendArgs&>> broadcastTable;
};

}  // namespace Pebblekit
