#pragma once
// A text asset as the table loader receives it: its name (the file name without extension) and its text.

#include <string>

struct TextResource {
  std::string name;
  std::string text;
};
