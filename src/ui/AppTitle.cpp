/*
 * Keeps the run's title in a function-local optional, which SetApplicationTitle fills; until then
 * the title is loaded from the default-language text on each call.
 */
#include "ui/AppTitle.h"

#include "platform/Locale.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <optional>

namespace {

std::optional<QString>& ChosenTitle() {
    static std::optional<QString> title;
    return title;
}

} // namespace

QString ApplicationTitle() {
    auto& title = ChosenTitle();
    if (!title) {
        title = QString::fromStdString(LoadText(kApplicationTitleId, UserDefaultUILanguage()));
    }
    return *title;
}

void SetApplicationTitle(const QString& title) {
    ChosenTitle() = title;
}
