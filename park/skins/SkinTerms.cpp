/*
 * Turns skin terms into text in the current language. Filled translates the term first and puts
 * the number in afterwards, so a translation has to carry {0} itself for the number to show.
 */
#include "park/skins/SkinTerms.h"

#include "engine/core/Culture.h"
#include "engine/l10n/Localization.h"

namespace Tidewell::SkinTerms {

std::string Filled(std::string_view term, float value) {
  return engine::Culture::Format(engine::Localization::GetTranslation(term), engine::Culture::FormatFloat(value));
}

std::string_view BuffTerm(SkinBuffType buffType) {
  switch (buffType) {
    case SkinBuffType::ProducerFaster:
      return kProducerFaster;
    case SkinBuffType::Goldfinger:
      return kGoldfinger;
    case SkinBuffType::PerfectProduct:
      return kPerfectProduct;
    case SkinBuffType::MoveFaster:
      return kMoveFaster;
  }
  // Reached only by a value outside the enum; with no default case above, a compiler can warn when
  // a new member is not handled.
  return kProducerFaster;
}

std::string GradeName(SkinGrade grade) { return engine::Localization::GetTranslation(engine::EnumName(grade)); }

}  // namespace Tidewell::SkinTerms
