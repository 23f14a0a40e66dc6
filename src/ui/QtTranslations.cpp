/*
 * Installs the Qt base translations for the language the program's own resources will show.
 * ShownLanguage walks the fallback chain to the first language with compiled resources,
 * QtLanguageOf maps its primary language to a Qt locale, and LoadQtTranslations replaces whatever
 * translator it installed before.
 */
#include "ui/QtTranslations.h"

#include "platform/Locale.h"
#include "resources/CompiledLanguages.h"
#include "resources/LanguageFallbackChain.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

struct QtLanguage {
    std::uint16_t primaryLanguage;
    QLocale::Language language;
};

constexpr QtLanguage kQtLanguages[] = {
    {0x07, QLocale::German},   {0x09, QLocale::English}, {0x0A, QLocale::Spanish},
    {0x0C, QLocale::French},   {0x11, QLocale::Japanese}, {0x13, QLocale::Dutch},
    {0x15, QLocale::Polish},
};

// The language whose resources a lookup in langId finds.
std::uint16_t ShownLanguage(std::uint16_t langId) {
    for (const std::uint16_t candidate : LanguageFallbackChain(langId)) {
        if (FindLanguageResources(candidate) != nullptr) {
            return candidate;
        }
    }
    return LANGID_ENGLISH;
}

QLocale::Language QtLanguageOf(std::uint16_t langId) {
    for (const QtLanguage& entry : kQtLanguages) {
        if (entry.primaryLanguage == PrimaryLangId(langId)) {
            return entry.language;
        }
    }
    // A language outside the table falls back to English, for which no translator is loaded.
    return QLocale::English;
}

QPointer<QTranslator> g_installed;

} // namespace

bool LoadQtTranslations(std::uint16_t langId) {
    // The earlier translator is removed first, so a switch from German back to English leaves no
    // German Qt text.
    if (g_installed != nullptr) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed;
    }
    const QLocale::Language language = QtLanguageOf(ShownLanguage(langId));
    if (language == QLocale::English) {
        return true;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load installs nothing and returns false, and the earlier translator is already
        // gone.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    g_installed = translator;
    return true;
}
