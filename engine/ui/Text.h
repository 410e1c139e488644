/*
 * Keeps a label's string and font size on top of Graphic; the setters store what they get,
 * unchecked.
 */
#pragma once
// A drawn text label.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  // Copies the characters, so the view need not outlive the call.
  void SetText(std::string_view text) { text_.assign(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }

  void BindFields(TemplateFields& fields);

 private:
  std::string text_;
  int fontSize_ = 32;
};

}  // namespace engine
