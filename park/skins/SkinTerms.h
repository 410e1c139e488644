#pragma once
// The localisation terms of the skin texts. Each English text is the text itself; "{0}" takes a plain
// number. The grades show under their member names as terms.

#include <array>
#include <string>
#include <string_view>

#include "park/SkinGrade.h"
#include "park/skins/SkinBuffType.h"

namespace Tidewell::SkinTerms {

inline constexpr std::string_view kEffectDesc = "Profit+{0}%";
inline constexpr std::string_view kGlobalBuffDesc = "Profit + {0}%";
inline constexpr std::string_view kProducerFaster = "Improve work efficiency by {0}%";
inline constexpr std::string_view kGoldfinger = "+{0}% chance of completing the task instantly";
inline constexpr std::string_view kPerfectProduct = "+{0}% chance of getting a perfect product";
inline constexpr std::string_view kMoveFaster = "Increase movement speed by {0}%";

inline constexpr std::array<std::string_view, 10> kAll = {
    kEffectDesc, kGlobalBuffDesc, kProducerFaster, kGoldfinger, kPerfectProduct,
    kMoveFaster, "Common",        "Rare",          "Epic",      "Legendary"};

// The term's translation with {0} filled by the number's plain form.
std::string Filled(std::string_view term, float value);
std::string_view BuffTerm(SkinBuffType buffType);
// The grade's member name in the current language.
std::string GradeName(SkinGrade grade);

}  // namespace Tidewell::SkinTerms
