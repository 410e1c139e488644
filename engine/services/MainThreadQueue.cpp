/*
 * Keeps posted callbacks in one pending list, each with its due time, posting frame and a rising
 * number. Drain moves the ripe ones out, sorts them and calls them one by one.
 */
#include "engine/services/MainThreadQueue.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct PostedCall {
  double due;
  std::uint64_t order;
  std::int64_t postedFrame;
  MainThreadQueue::Callback callback;
};

struct QueueState {
  std::vector<PostedCall> pending;
  std::uint64_t nextOrder = 0;
};

QueueState& State() {
  static QueueState state;
  return state;
}

}  // namespace

void MainThreadQueue::Post(Callback callback, double delaySeconds) {
  QueueState& state = State();
  // A negative delay counts as zero.
  state.pending.push_back({Time::realElapsed() + std::max(0.0, delaySeconds), state.nextOrder++,
                           Time::frameIndex(), std::move(callback)});
}

void MainThreadQueue::Drain() {
  QueueState& state = State();
  const double now = Time::realElapsed();
  const std::int64_t frame = Time::frameIndex();
  // The due calls leave the queue before any runs, so a call may post, drain or reset the queue.
  std::vector<PostedCall> running;
  // Waiting calls are moved to the front, so the tail from split on is what runs. The frame test
  // holds back even a zero delay: posted in frame 10, it runs in frame 11 at the earliest.
  auto split = std::stable_partition(state.pending.begin(), state.pending.end(), [&](const PostedCall& p) {
    return !(p.due <= now && p.postedFrame < frame);
  });
  std::move(split, state.pending.end(), std::back_inserter(running));
  state.pending.erase(split, state.pending.end());
  std::stable_sort(running.begin(), running.end(), [](const PostedCall& a, const PostedCall& b) {
    return a.due < b.due || (a.due == b.due && a.order < b.order);
  });
  for (const PostedCall& p : running) {
    // A std::exception from one callback is logged and the rest still run.
    try {
      p.callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("Service callback failed: ") + e.what());
    }
  }
}

std::size_t MainThreadQueue::Pending() { return State().pending.size(); }

// Called from inside a callback, this does not stop the calls Drain has already taken out.
void MainThreadQueue::Reset() { State() = QueueState{}; }

}  // namespace engine
