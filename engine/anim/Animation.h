#pragma once
// A clip animation on a scene object: named clips, one of them the default, played one at a time on
// scaled time. Headless nothing is drawn; the pose is the clip and time last shown, which playing
// clips update every frame and Sample sets at once (so a clip can be posed and then stopped).

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

class Animation : public Component {
 public:
  struct Pose {
    std::string clip;
    float time = 0.0f;
  };

  // The default clip's name; empty when there are no clips.
  const std::string& clip() const { return defaultClip_; }
  // The clip's state, or null when the animation has no clip of that name.
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;
  void AddClip(std::string name, float length, AnimationWrapMode wrapMode = AnimationWrapMode::Once);

  // Plays the clip (the default one without a name) from where its time stands, stopping any other;
  // false when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Stops every clip and rewinds it to its start; the pose stays as it was last shown.
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Shows the pose of the clip last played at its current time.
  void Sample();
  const Pose& pose() const { return pose_; }

  // Raised with the clip's name when a clip that plays once reaches its end.
  Event<const std::string&> clipEnded;

  // Steps the playing clip by a frame time (the frame loop calls it with the scaled frame time).
  void Advance(float frameDelta);

  // Template fields: "clips" (name, length, wrapMode, speed), "clip" (the default; the first clip when
  // not given), "playAutomatically".
  void BindFields(TemplateFields& fields);

 protected:
  void OnActivated() override;
  void Tick() override;

 private:
  std::vector<AnimationState> states_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  std::string last_;
  Pose pose_;
};

}  // namespace engine
