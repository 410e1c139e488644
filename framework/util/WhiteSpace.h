#pragma once
// Trimming of Unicode white space (tab to carriage return, blank, next line, no-break and the other Unicode
// space separators, line and paragraph separators) in UTF-8 text.

#include <string_view>

std::string_view TrimWhiteSpace(std::string_view text);
bool IsBlank(std::string_view text);
