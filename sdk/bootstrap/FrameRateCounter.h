#pragma once
// Frames per second and milliseconds per frame over intervals of unscaled time, for the frame-rate labels.

#include <string>

namespace Kestrel::Bundles::Internal {

class FrameRateCounter {
 public:
  explicit FrameRateCounter(float updateInterval = 0.5f) : updateInterval_(updateInterval) {}

  // Counts one frame; true when an interval ended and fps and frameMS were taken (rounded to 2 decimals,
  // midpoint to even).
  bool Tick(float realFrameDelta);

  float fps() const { return fps_; }
  float frameMS() const { return frameMS_; }
  // Over the interval counted so far; 0 while it holds no frame or no time.
  float GetIntervalFPS() const;
  float GetIntervalFrameMS() const;
  // "FPS: 59.98 (16.67 ms)".
  std::string Text() const;

 private:
  float updateInterval_;
  float elapsedIntervalTime_ = 0.0f;
  int intervalFrameCount_ = 0;
  float fps_ = 0.0f;
  float frameMS_ = 0.0f;
};

}  // namespace Kestrel::Bundles::Internal
