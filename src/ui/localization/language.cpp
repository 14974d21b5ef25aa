/*
 * Turns a language into its name; the two handled by hand are numbered after Unknown, beyond the
 * phone's numbering that indexes the table.
 */
#include "ui/localization/language.h"

#include "device/system_language.h"

namespace rivelane {

static_assert(static_cast<int>(Language::Unknown) == static_cast<int>(SystemLanguage::Unknown));

std::string_view NameOf(Language language) {
  if (language == Language::Malaysian) return "Malaysian";
  if (language == Language::Espanol_Latinameriano) return "Espanol_Latinameriano";
  return kSystemLanguageNames[static_cast<int>(OrEnglish(language))];
}

}  // namespace rivelane
