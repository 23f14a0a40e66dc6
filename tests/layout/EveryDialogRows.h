#pragma once
// Test helper: one data row per dialog template of every compiled language, in the columns
// "langId" and "templateId", for the checks that must hold for each of them.

#include "resources/CompiledLanguages.h"
#include "resources/LanguageResources.h"

#include <QTest>
#include <cstdint>

inline void AddEveryDialogOfEveryLanguage() {
    QTest::addColumn<std::uint16_t>("langId");
    QTest::addColumn<std::uint16_t>("templateId");
    for (const LanguageResources* language : CompiledLanguages()) {
        for (const DialogTemplate& dialogTemplate : language->dialogs) {
            QTest::addRow("%u/%u", language->langId, dialogTemplate.id)
                << language->langId << dialogTemplate.id;
        }
    }
}
