/*
 * Holds the title that placement settings are stored under, taken lazily from the startup language
 * unless set first. It opens user-scope native settings only when that title is non-empty and the
 * settings file is usable.
 */
#include "layout/PlacementSettings.h"

#include "platform/Settings.h"
#include "resources/StartupLanguage.h"

#include <optional>

namespace {

constexpr const char* kOrganisation = "Brellic";

std::optional<QString>& ChosenTitle() {
    // Empty until set or first read; a later SetPlacementApplicationTitle replaces even a computed
    // default.
    static std::optional<QString> title;
    return title;
}

} // namespace

void SetPlacementApplicationTitle(const QString& title) {
    ChosenTitle() = title;
}

QString PlacementApplicationTitle() {
    auto& title = ChosenTitle();
    if (!title) {
        // Fixed for the run, like the title the settings of the language are found under.
        title = QString::fromStdString(ChooseStartupLanguage().title);
    }
    return *title;
}

std::unique_ptr<QSettings> OpenPlacementSettings() {
    const QString title = PlacementApplicationTitle();
    if (title.isEmpty() || !SettingsFileUsable(kOrganisation, title.toStdString())) {
        return nullptr;
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(kOrganisation), title);
}
