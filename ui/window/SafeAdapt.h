#pragma once
// Moves a UI element down on tall screens of Android versions before API level 28, which draw over the
// notch area.

#include "engine/core/EnumTable.h"
#include "engine/scene/Component.h"

namespace engine {
class TemplateFields;
}

class SafeAdapt : public engine::Component {
 public:
  TIDEWELL_NESTED_ENUM(Device, int, Phone = 0, PhoneX = 1, Ipad = 2)

  Device device = Device::Phone;
  float AdaptMoveY = -88.0f;

  // The API level read from the operating-system text, -1 until read.
  static int sdkVersion() { return _sdkVersion; }
  // Forgets the level read; for tests.
  static void ResetSdkVersion() { _sdkVersion = -1; }
  void BindFields(engine::TemplateFields& fields);

 protected:
  void OnWake() override;

 private:
  static inline int _sdkVersion = -1;
};
