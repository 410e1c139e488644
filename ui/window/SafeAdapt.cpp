/*
 * Shifts its UI rectangle on waking when the system text gives an API level of 27 or lower and the
 * screen is tall. ApiLevel finds the level, which is stored in a static shared by all instances,
 * so the text is parsed again only while no level has been found. Without a readable level the
 * element stays where it is.
 */
#include "ui/window/SafeAdapt.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/UiRect.h"

namespace {

const engine::ComponentRegistrar<SafeAdapt> registerSafeAdapt;

// The number in the (up to) three characters after the first "-", blanks around it allowed.
std::optional<int> ApiLevel(std::string_view os) {
  const std::size_t dash = os.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // The text "API-27 (" gives "27 ", which is trimmed and read as 27, while "API-9/x" gives "9/x"
  // and no level.
  std::string_view digits = os.substr(dash + 1, 3);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.empty()) return std::nullopt;
  int level = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    level = level * 10 + (c - '0');
  }
  return level;
}

}  // namespace

void SafeAdapt::BindFields(engine::TemplateFields& fields) { fields("AdaptMoveY", AdaptMoveY); }

void SafeAdapt::OnWake() {
  if (_sdkVersion == -1) {
    const std::optional<int> level = ApiLevel(engine::SystemInfo::operatingSystem());
    if (!level) return;
    _sdkVersion = *level;
  }
  if (_sdkVersion > 27) return;
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // A screen of 1080 by 1920 gives 0.5625, a Phone; 1125 by 2436 gives about 0.46, a PhoneX; 1536
  // by 2048 gives 0.75, an Ipad. Exactly 0.5 counts as PhoneX.
  device = ratio > 0.7f ? Device::Ipad : (ratio > 0.5f ? Device::Phone : Device::PhoneX);
  engine::UiRect* rect = GetComponent<engine::UiRect>();
  if (!rect) {
    engine::Log::Error("RectTransfrom is null!");
    return;
  }
  // Added to the existing offset: with the default of -88, a y of -20 becomes -108.
  if (device == Device::PhoneX) rect->SetAnchorOffset(rect->anchorOffset() + engine::Vec2{0.0f, AdaptMoveY});
}
