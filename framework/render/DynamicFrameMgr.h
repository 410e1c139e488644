#pragma once
// Render-quality adaptation: every frame it reads what the renderer measured the last frame's drawing to
// cost, keeps the mean of the last 30 frames and, from frame 150 on, moves between three quality levels
// (High: all shadows, 60 frames per second, full resolution; Normal: no shadows, 30, full; Low: no
// shadows, 30, a 720-pixel-wide render). Each level's two thresholds form a hysteresis. A forced level
// is applied once and held; Disable stops everything. Settings are touched only on a change of level.

#include <array>
#include <string>

#include "engine/render/FrameCosts.h"
#include "engine/scene/TemplateFields.h"
#include "framework/render/DynamicType.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class DynamicFrameMgr : public TQSingletonBehaviour<DynamicFrameMgr> {
 public:
  static constexpr int kNumFrameTimings = 2;
  static constexpr std::size_t kSampleCount = 30;
  // Screens wider than this render Low at this width.
  static constexpr int kLowRenderWidth = 720;

  std::array<engine::FrameCost, 3> frameTimings{};
  unsigned int m_frameCount = 0;
  double m_gpuFrameTime = 0.0;
  int mLastGpuIndex = 0;
  std::array<double, kSampleCount> mAllGpuTimes{};
  double mMeanGpuTimes = 0.0;
  int mDynamicStartFrame = 150;
  DynamicType mForceDynamicType = DynamicType::None;
  DynamicType mDynamicType = DynamicType::None;

  void BindFields(engine::TemplateFields& fields);

  // None -> High -> Normal -> Low -> None; never Disable.
  void IncForceDynamic();
  void TryChangeType(DynamicType targetType);
  void OnHigh();
  void OnNormal();
  void OnLow();
  void FullResolutionRatio();
  void MinResolutionRatio();
  std::string DebugTxt() const;

 protected:
  void Tick() override;

 private:
  void Record();
  DynamicType Decide(double meanMs) const;
};

}  // namespace Pebblekit
