#pragma once
// Stateless helpers every part of the game uses: big-number and percent text, their parsing, time-span
// text, wall-clock seconds, random draws, geometry, and small scene and UI chores.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/core/WallClock.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Util {
 public:
  // Units of BytesToReadableValue, each with its leading blank: " B" to " PB".
  static std::span<const std::string> suffixes();
  // Units of ShortStr: entry i stands for 1000^i ("", "K", "M", "B", "T", "aa" .. "gz").
  static std::span<const std::string> symbols();
  // The same with the first four units in lower case, for Str2Double.
  static std::span<const std::string> lowSymbols();

  // Three significant digits and a unit from 1000 on; below that the value itself, rounded half to even
  // (or floored) to whole numbers, or to two decimals with showDecimal.
  static std::string ShortStr(double num, bool showDecimal, bool isFloor);
  static std::string ShortStr(float num, bool showDecimal, bool isFloor);
  static std::string ShortStr(int num, bool isFloor);
  // A fractional number needs its showDecimal flag: no narrowing to the int form.
  static std::string ShortStr(double num, bool isFloor) = delete;
  // num x 100 rounded half to even, then "%".
  static std::string PercentStr(double num);
  static std::string PercentStr(float num);
  // d kept to n significant digits; whole digits past them are cut, not rounded.
  static double Retain(double d, int n);
  // A byte count with two decimals and a unit of powers of 1024 (" B" to " PB").
  static std::string BytesToReadableValue(std::int64_t number);

  // A plain number, or one ending in a ShortStr unit (any letter case); 0 when it is neither.
  static double Str2Double(std::string_view numStr);
  static std::int32_t Str2Int(std::string_view numStr);
  static float Str2Float(std::string_view numStr);
  // Strict parse; on failure logs the text with the reason and gives 0.
  static bool TryDoubleParse(std::string_view str, double& value);

  // "mm:ss" below an hour, "h:mm:ss" below a day, "dD h:mm:ss" from a day on; 0 without containZero
  // is "--:--". A negative span counts as 0.
  static std::string GetTimeDesc(float second, bool containZero);
  // Whole seconds of the local wall clock since 0001-01-01 00:00.
  static std::int64_t CurrentSeconds();
  static double CurrentSecondsOfDouble();

  // Uniform in [min, max], both ends included.
  static std::int32_t RangeWithMax(std::int32_t min, std::int32_t max);

  // A uniformly chosen element; the value type's default when the source is empty.
  template <std::ranges::sized_range R>
  static std::ranges::range_value_t<R> RandomPick(const R& source) {
    const auto count = static_cast<std::int32_t>(std::ranges::size(source));
    if (count == 0) return {};
    return *std::next(std::ranges::begin(source), engine::Random::Range(0, count));
  }

  // num elements in random order: each gets a uniform key in [0, 1], drawn in source order, and the
  // elements are taken in (stable) key order.
  template <std::ranges::forward_range R>
  static std::vector<std::ranges::range_value_t<R>> RandomTake(const R& source, int num) {
    using T = std::ranges::range_value_t<R>;
    std::vector<std::pair<float, T>> keyed;
    for (const auto& item : source) keyed.emplace_back(engine::Random::value(), item);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
    std::vector<T> taken;
    const std::size_t count = num <= 0 ? 0 : std::min(keyed.size(), static_cast<std::size_t>(num));
    taken.reserve(count);
    for (std::size_t i = 0; i < count; ++i) taken.push_back(std::move(keyed[i].second));
    return taken;
  }

  // A uniform direction in the ground plane times a uniform speed in [speedMin, speedMax].
  static engine::Vec3 RandomLevelSpeed(float speedMin, float speedMax);

  static int SelectMax(int one, int two) { return one > two ? one : two; }
  static int SelectMin(int one, int two) { return one < two ? one : two; }
  static bool ApproximatelyAngle(float a, float b, float min);

  // pos1 turned by `angle` degrees about centerPos, about the y axis (yAxis) or the z axis; the coordinate
  // on the axis is the centre's.
  static engine::Vec3 GetRotPos(bool yAxis, engine::Vec3 pos1, engine::Vec3 centerPos, float angle);
  // A point |end - start| x multi from start, toward end turned by deg degrees about (end - start) x to.
  static engine::Vec3 PointsMiddle(engine::Vec3 start, engine::Vec3 end, engine::Vec3 to, float deg,
                                      float multi);
  // A point beside the midpoint, |end - start| x multi away, bent toward up.
  static engine::Vec3 PointsCenter(engine::Vec3 start, engine::Vec3 end, engine::Vec3 up, float multi);
  // Quadratic Bezier point; t is not clamped.
  static engine::Vec3 GetBezierPoint(engine::Vec3 start, engine::Vec3 end, engine::Vec3 center, float t);
  // Bezier arc bent upward, t clamped to [0, 1].
  static engine::Vec3 GetBezierByG(engine::Vec3 start, engine::Vec3 end, float t);
  // The point of the segment nearest to pos.
  static engine::Vec3 NearestPointToLine(engine::Vec3 start, engine::Vec3 end, engine::Vec3 pos);
  static engine::Vec3 FlatVec(engine::Vec3 vec) { return {vec.x, 0.0f, vec.z}; }
  // A look rotation from an up and a forward: fixUp keeps the forward exact, else the up.
  static engine::Quat UpForwardQuat(bool fixUp, engine::Vec3 up, engine::Vec3 forward);
  // Sets the object's world rotation to UpForwardQuat unless up and forward are parallel unit vectors.
  static void UpLookRotationByDir(engine::SceneObject& object, engine::Vec3 up, engine::Vec3 forward,
                                  bool fixUp);
  // The same with the directions from the object's world position to two points.
  static void UpLookRotation(engine::SceneObject& object, engine::Vec3 upPoint, engine::Vec3 forwardPoint,
                             bool fixUp);
  // Time derivative of a rotation turning at an angular velocity, and back.
  static engine::Quat AngVelToDeriv(engine::Quat Current, engine::Vec3 AngVel);
  static engine::Vec3 DerivToAngVel(engine::Quat Current, engine::Quat Deriv);
  static engine::Quat IntegrateRotation(engine::Quat Rotation, engine::Vec3 AngularVelocity,
                                              float DeltaTime);
  // Eases rot toward target over the frame's scaled time, keeping the velocity in deriv.
  static engine::Quat SmoothDamp(engine::Quat rot, engine::Quat target, engine::Quat& deriv,
                                       float time);

  // The label's text: str formatted with the arguments ("{0}" and the like). Nothing when the label is gone.
  template <typename... T>
  static void SetText(const engine::Ref<engine::Text>& label, std::string_view str, const T&... args) {
    if (engine::Text* text = label.Get()) text->SetText(engine::Culture::Format(str, args...));
  }
  // A single-precision number's general text (at most 7 significant digits).
  static void SetText(const engine::Ref<engine::Text>& label, float value);
  // "year-month-day", not zero-padded.
  static void SetText(const engine::Ref<engine::Text>& label, const engine::DateTime& date);
  // Alpha replaced, red, green and blue kept.
  static void SetAlpha(engine::Graphic& graphic, float a);
  // Red, green and blue replaced, alpha kept.
  static void SetRGB(engine::Graphic& graphic, engine::Color color);
  static void SetColor(engine::Text& label, engine::Color color);
  // The sprite of the button's image.
  static void SetSprite(const engine::Button& button, const engine::Sprite* sprite);
  // Whether a widget under the pointer lies on the UI or the in-world UI layer.
  static bool IsPointerOverUIObject();

  // One coordinate of the local position, or one local Euler angle, replaced.
  static void SetPosX(engine::SceneObject& object, float x);
  static void SetPosY(engine::SceneObject& object, float y);
  static void SetPosZ(engine::SceneObject& object, float z);
  static void SetRotX(engine::SceneObject& object, float angle);
  static void SetRotY(engine::SceneObject& object, float angle);
  static void SetRotZ(engine::SceneObject& object, float angle);
  static void SetScale(engine::SceneObject& object, float scale);
  // Touches the active flag only when it changes.
  static void SetExpandActive(engine::SceneObject& object, bool active);
  // Destroys every child, last to first. The engine always destroys at once (the memory goes at the end
  // of the frame), so both forms detach the children now.
  static void ClearChildren(engine::SceneObject& object, bool clearImmediate);
  // A copy of the template at the resource path under the parent (or at the scene root), placed at the
  // world origin with no rotation; null, with an error, when there is no such template.
  static engine::SceneObject* AddGameObj(engine::SceneObject* parent, std::string_view filePath);
  static engine::SceneObject& AddGameObj(engine::SceneObject* parent, const engine::Template& original);
  // The same, keeping the template's local layout under the parent.
  static engine::SceneObject* AddUIObj(engine::SceneObject* parent, std::string_view filePath);
  // Index among the parent's direct children, or -1.
  static int ChildIndex(const engine::SceneObject& parent, const engine::SceneObject& child);
  // The parent's own lookup of the path; failing that, depth first over the children in order.
  static engine::SceneObject* FindRecurse(const engine::SceneObject& parent, std::string_view child);
  static void SetLayerRecursively(engine::SceneObject& object, int layer);
  // The playback speed of the animation's default clip, when there are both.
  static void SetAnimSpeed(const engine::Ref<engine::Animation>& anim, float speed);
  // Poses the clip (the default one without a name) at pos seconds (-1: its end) and stops the
  // animation; an animation without that clip is still sampled and stopped.
  static void SeekPos(const engine::Ref<engine::Animation>& anim, float pos);
  static void SeekPos(const engine::Ref<engine::Animation>& anim, std::string_view animName, float pos);
  // The same with pos a fraction of the clip's length (-1: the end).
  static void SeekProgress(const engine::Ref<engine::Animation>& anim, float pos);
  static void SeekProgress(const engine::Ref<engine::Animation>& anim, std::string_view animName, float pos);

  // The object's component T, added when it has none.
  template <typename T>
  static T* AddMissingComponent(engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return &object->AddComponent<T>();
  }
  template <typename T>
  static T* AddMissingComponent(const engine::Component* component) {
    return component == nullptr ? nullptr : AddMissingComponent<T>(&component->sceneObject());
  }

  // Component T of the child at the path, or null.
  template <typename T>
  static T* GetChildControl(const engine::SceneObject& object, std::string_view target) {
    const engine::SceneObject* child = object.Find(target);
    return child == nullptr ? nullptr : child->GetComponent<T>();
  }

  // A new scene object named after T's class, holding a new T.
  template <typename T>
  static T& NewComWithGO() {
    const std::string& fullName = engine::TypeName<T>();
    return engine::SceneObject::Create(fullName.substr(fullName.rfind('.') + 1)).template AddComponent<T>();
  }

  // A member-wise copy; null for no object or a type that cannot be copied.
  template <typename T>
  static std::unique_ptr<T> MemberwiseCopy(const T* object) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return object == nullptr ? nullptr : std::make_unique<T>(*object);
    } else {
      return nullptr;
    }
  }

  // Info or warning line tagged with the component's full class name.
  static void Log(const engine::Component& component, std::string_view msg);
  static void LogWarning(const engine::Component& component, std::string_view msg);
};
