/*
 * Keeps the frame's text labels and an optional text measure in one process-wide state. Label
 * appends to the list between one BeginFrame and the next, and Labels hands out that same list,
 * not a copy; the measure outlives frames until it is replaced or Reset.
 */
#include "engine/render/ImmediateGui.h"

#include <cstddef>
#include <utility>

namespace engine {
namespace {

struct GuiState {
  std::vector<GuiLabel> labels;
  ImmediateGui::TextMeasure measure;
};

GuiState& State() {
  static GuiState state;
  return state;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving one
    // character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

void ImmediateGui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  State().labels.push_back({rect, std::string(text), style});
}

Vec2 ImmediateGui::CalcSize(std::string_view text, const GuiStyle& style) {
  if (const TextMeasure& measure = State().measure) return measure(text, style);
  const float size = static_cast<float>(style.fontSize);
  // Four characters at font size 20 come out 4 * 20 * 0.5 = 40 wide and 20 high.
  return {static_cast<float>(CharacterCount(text)) * size * 0.5f, size};
}

const std::vector<GuiLabel>& ImmediateGui::Labels() { return State().labels; }

void ImmediateGui::BeginFrame() { State().labels.clear(); }

void ImmediateGui::SetTextMeasure(TextMeasure measure) { State().measure = std::move(measure); }

void ImmediateGui::Reset() {
  State().labels.clear();
  State().measure = nullptr;
}

}  // namespace engine
