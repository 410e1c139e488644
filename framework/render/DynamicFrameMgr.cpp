/*
 * Picks a quality level from measured frame costs and applies it to the display settings. Each
 * Tick records a sample through Record, then either applies the forced level or, once enough
 * frames have passed, lets Decide choose one from the mean. Both ways end in TryChangeType, which
 * runs the handler of the new level. Decide depends on the level in force, so the same mean can
 * give different answers.
 */
#include "framework/render/DynamicFrameMgr.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/camera/CameraMgr.h"

namespace Pebblekit {
namespace {

const engine::ComponentRegistrar<DynamicFrameMgr> registerDynamicFrameMgr;

// Per level in force: a mean at or below toHigh goes High, above toLow goes Low, else Normal.
struct Thresholds {
  double toHigh;
  double toLow;
};

// At High a mean of 25 ms lies between 20 and 33 and gives Normal; from Normal the mean must then
// fall to 10 ms or less to return to High. That gap keeps the level from flipping back and forth
// around a single limit.
Thresholds ThresholdsOf(DynamicType level) {
  switch (level) {
    case DynamicType::High:
      return {20.0, 33.0};
    case DynamicType::Normal:
      return {10.0, 40.0};
    case DynamicType::Low:
      return {16.0, 20.0};
    default:
      return {16.0, 33.0};
  }
}

}  // namespace

void DynamicFrameMgr::BindFields(engine::TemplateFields& fields) {
  fields("mDynamicStartFrame", mDynamicStartFrame);
  fields("mForceDynamicType", mForceDynamicType);
}

void DynamicFrameMgr::Tick() {
  // Returning before Record also freezes the frame count and the samples while disabled.
  if (mForceDynamicType == DynamicType::Disable) return;
  Record();
  if (mForceDynamicType != DynamicType::None) {
    TryChangeType(mForceDynamicType);
    return;
  }
  // A negative start frame is raised to 0 first, since -1 as an unsigned number would be huge and
  // hold the adaptation back.
  if (m_frameCount < static_cast<unsigned int>(std::max(mDynamicStartFrame, 0))) return;
  TryChangeType(Decide(mMeanGpuTimes));
}

void DynamicFrameMgr::Record() {
  ++m_frameCount;
  // Frames 1 and 2 are counted but give no sample.
  if (m_frameCount < 3) return;
  engine::FrameCosts::Newest(std::span(frameTimings).first(kNumFrameTimings));
  m_gpuFrameTime = frameTimings[0].renderMs;
  // The array is a ring: after slot 29 the index returns to 0 and the oldest sample is
  // overwritten.
  mAllGpuTimes[static_cast<std::size_t>(mLastGpuIndex)] = m_gpuFrameTime;
  mLastGpuIndex = (mLastGpuIndex + 1) % static_cast<int>(kSampleCount);
  // The divisor is always 30, so unfilled slots count as zero and lower the mean. Sampling from
  // frame 3 fills the ring at frame 32, ahead of the default start at 150.
  mMeanGpuTimes = std::accumulate(mAllGpuTimes.begin(), mAllGpuTimes.end(), 0.0) / kSampleCount;
}

DynamicType DynamicFrameMgr::Decide(double meanMs) const {
  // A mean of zero would otherwise pass the first limit and choose High.
  if (meanMs == 0.0) return DynamicType::Normal;
  const Thresholds limits = ThresholdsOf(mDynamicType);
  if (meanMs <= limits.toHigh) return DynamicType::High;
  if (meanMs > limits.toLow) return DynamicType::Low;
  return DynamicType::Normal;
}

void DynamicFrameMgr::IncForceDynamic() {
  const int next = static_cast<int>(mForceDynamicType) + 1;
  // Low (3) steps to 4 and wraps to None; Disable (4) steps to 5 and wraps to None too.
  mForceDynamicType = next > static_cast<int>(DynamicType::Low) ? DynamicType::None : static_cast<DynamicType>(next);
}

void DynamicFrameMgr::TryChangeType(DynamicType targetType) {
  if (targetType == mDynamicType) return;
  mDynamicType = targetType;
  switch (targetType) {
    case DynamicType::High:
      return OnHigh();
    case DynamicType::Normal:
      return OnNormal();
    case DynamicType::Low:
      return OnLow();
    default:
      return;
  }
}

void DynamicFrameMgr::OnHigh() {
  engine::Log::Info(engine::Culture::Format("OnHigh mMeanGpuTimes:{0}", mMeanGpuTimes));
  engine::DisplaySettings::SetShadowMode(engine::ShadowMode::HardAndSoft);
  engine::DisplaySettings::SetTargetFrameRate(60);
  FullResolutionRatio();
}

void DynamicFrameMgr::OnNormal() {
  engine::Log::Info(engine::Culture::Format("OnNormal mMeanGpuTimes:{0}", mMeanGpuTimes));
  engine::DisplaySettings::SetShadowMode(engine::ShadowMode::Off);
  engine::DisplaySettings::SetTargetFrameRate(30);
  FullResolutionRatio();
}

void DynamicFrameMgr::OnLow() {
  engine::Log::Info(engine::Culture::Format("OnLow mMeanGpuTimes:{0}", mMeanGpuTimes));
  engine::DisplaySettings::SetShadowMode(engine::ShadowMode::Off);
  engine::DisplaySettings::SetTargetFrameRate(30);
  MinResolutionRatio();
}

void DynamicFrameMgr::FullResolutionRatio() { engine::DisplaySettings::SetRenderScale(1.0f, 1.0f); }

void DynamicFrameMgr::MinResolutionRatio() {
  // The scale below is set even when there is no camera manager or camera.
  if (const CameraMgr* cameras = CameraMgr::Instance()) {
    if (engine::Camera* camera = cameras->Camera()) camera->SetFollowsRenderScale(true);
  }
  const int width = engine::Screen::width();
  if (width <= kLowRenderWidth) {
    engine::DisplaySettings::SetRenderScale(1.0f, 1.0f);
    return;
  }
  // A 1440-pixel-wide screen gets 720 / 1440 = 0.5 on both axes, which keeps the aspect ratio.
  const float factor = std::min(static_cast<float>(kLowRenderWidth) / static_cast<float>(width), 1.0f);
  engine::DisplaySettings::SetRenderScale(factor, factor);
}

std::string DynamicFrameMgr::DebugTxt() const {
  return engine::Culture::Format(" Resolution:{0}x{1} GPU:{2:F1} Type:{3} Force:{4} wScale:{5}-{6}x{7}",
                                 engine::Screen::width(), engine::Screen::height(), mMeanGpuTimes,
                                 engine::EnumName(mDynamicType), engine::EnumName(mForceDynamicType),
                                 engine::DisplaySettings::renderScaleX(), engine::Screen::width(),
                                 engine::Screen::height());
}

}  // namespace Pebblekit
