// quiralis-look: shows a dialog template of a language as the windows build
// it, or renders every template of every compiled language to PNG files.
//   quiralis-look <template-id> <langid>   (ids decimal, or hexadecimal with 0x)
//   quiralis-look --all <folder>           (dialog-<id>-<langid>.png, problems listed;
//                                           exit status 1 when a dialog has one)

#include "LayoutCheck.h"
#include "resources/ActiveLanguage.h"
#include "resources/CompiledLanguages.h"
#include "layout/CTemplateDialog.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

// Returned for a wrong argument count or an id that does not parse. It stays apart from 1, which
// means a missing template, a folder that cannot be made, or a dialog that has a problem.
constexpr int kUsageError = 2;

int Usage() {
    std::fputs("usage: quiralis-look <template-id> <langid>\n"
               "       quiralis-look --all <folder>\n",
               stderr);
    return kUsageError;
}

// Decimal, or hexadecimal with 0x.
std::optional<std::uint16_t> ParseId(const QString& text) {
    bool ok = false;
    // Base 0 takes the base from the prefix: "0x409" and "1033" both give 1033, and a leading 0
    // alone reads as octal. Trailing text or a value above 65535 makes ok false.
    const ushort value = text.toUShort(&ok, 0);
    return ok ? std::optional<std::uint16_t>(value) : std::nullopt;
}

int ShowTemplate(QApplication& app, std::uint16_t templateId, std::uint16_t langId) {
    // Set before the dialog is built, so that it is built in that language.
    SetActiveLanguage(langId);
    CTemplateDialog dialog(templateId);
    if (dialog.Template() == nullptr) {
        std::fprintf(stderr, "no dialog template %u\n", templateId);
        return 1;
    }
    dialog.show();
    // Runs until the window is closed. The loop's exit code becomes the process's.
    return app.exec();
}

bool RenderTemplate(std::uint16_t templateId, std::uint16_t langId, const QDir& folder) {
    SetActiveLanguage(langId);
    CTemplateDialog dialog(templateId);
    // Shown, then events are processed once, so that the dialog is laid out and painted before
    // grab() and before its geometry is checked.
    dialog.show();
    QApplication::processEvents();
    const QString path =
        folder.filePath(QStringLiteral("dialog-%1-%2.png").arg(templateId).arg(langId));
    const bool saved = dialog.grab().save(path, "PNG");
    std::printf("%s  \"%s\"%s\n", qPrintable(path), qPrintable(dialog.windowTitle()),
                saved ? "" : "  (not saved)");
    const QStringList problems = FindLayoutProblems(dialog);
    for (const QString& problem : problems) {
        std::printf("    %s\n", qPrintable(problem));
    }
    // True only when the PNG was written and no problem was found.
    return saved && problems.isEmpty();
}

int RenderAll(const QString& folderPath) {
    const QDir folder(folderPath);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folderPath));
        return 1;
    }
    bool allGood = true;
    for (const LanguageResources* language : CompiledLanguages()) {
        for (const DialogTemplate& dialogTemplate : language->dialogs) {
            // The call comes before && allGood, so one failure does not cut short the templates
            // after it.
            allGood = RenderTemplate(dialogTemplate.id, language->langId, folder) && allGood;
        }
    }
    return allGood ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Checked before QApplication is built, so a wrong call prints the usage without opening a
    // display.
    if (argc != 3) {
        return Usage();
    }
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments[1] == QLatin1String("--all")) {
        return RenderAll(arguments[2]);
    }
    const auto templateId = ParseId(arguments[1]);
    const auto langId = ParseId(arguments[2]);
    if (!templateId || !langId) {
        return Usage();
    }
    return ShowTemplate(app, *templateId, *langId);
}
