/*
 * Picks the run's interface language from the user's default interface language and a LangID
 * stored under a settings name built from the default-language title. ApplyStartupLanguage also
 * makes that language active.
 */
#include "resources/StartupLanguage.h"

#include "platform/Locale.h"
#include "platform/Settings.h"
#include "resources/ActiveLanguage.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <limits>

namespace {

constexpr const char* kOrganisation = "Brellic";
constexpr const char* kSection = "Localisation";
constexpr const char* kKey = "LangID";

} // namespace

StartupLanguage ChooseStartupLanguage() {
    const LANGID defaultLanguage = UserDefaultUILanguage();
    // The title is loaded in the default language before the stored value is read, because the
    // lookup is keyed by it; an override cannot move where it is looked up.
    StartupLanguage choice{defaultLanguage, LoadText(kApplicationTitleId, defaultLanguage)};
    const auto stored = ReadProfileInt(kOrganisation, choice.title, kSection, kKey);
    // A value wider than a LANGID names no language; cutting it down would
    // pick one at random.
    if (stored && *stored != defaultLanguage && *stored <= std::numeric_limits<LANGID>::max()) {
        // For example, a stored 70000 exceeds 65535 and leaves the default in place, while any
        // in-range value other than the default replaces it.
        choice.langId = static_cast<LANGID>(*stored);
    }
    return choice;
}

StartupLanguage ApplyStartupLanguage() {
    StartupLanguage choice = ChooseStartupLanguage();
    SetActiveLanguage(choice.langId);
    return choice;
}
