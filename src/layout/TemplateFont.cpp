/*
 * Maps a dialog template font to a QFont. A shell-dialog alias becomes the system general font,
 * with its family swapped for the one that actually draws a sample character when the language's
 * primary part matches a kScriptSamples entry. Any other face is requested by name. The pixel size
 * is the point size scaled by the primary screen's logical DPI over 72.
 */
#include "layout/TemplateFont.h"

#include "layout/DialogBaseUnits.h"
#include "layout/TemplateValues.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr int kDefaultDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr std::uint16_t kPrimaryLanguageMask = 0x03FF;

// A character of each script whose languages the general font may lack.
struct ScriptSample {
    std::uint16_t primaryLanguage;
    char16_t character;
};

constexpr ScriptSample kScriptSamples[] = {
    {0x11, u'\u3042'}, // Japanese: hiragana "a"
};

bool IsShellDialogAlias(std::string_view face) {
    return face == "MS Shell Dlg" || face == "MS Shell Dlg 2";
}

int LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 96 DPI is assumed; 9 points then gives MulDiv(9, 96, 72) = 12 pixels.
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                             : kDefaultDpi;
}

// The family that actually draws the character in this font: the font
// itself, or the system's fallback for the character's script.
QString FamilyDrawing(const QFont& font, char16_t character) {
    QTextLayout layout(QString(QChar(character)), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Laying out the one character lets the text engine choose a fallback font; the first glyph
    // run's raw font names it, and no run keeps the family.
    return runs.isEmpty() ? font.family() : runs.front().rawFont().familyName();
}

QFont ShellDialogFont(std::uint16_t langId) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const ScriptSample& sample : kScriptSamples) {
        // The mask keeps only the primary-language bits, so every sublanguage of a listed language
        // matches.
        if (sample.primaryLanguage == (langId & kPrimaryLanguageMask)) {
            font.setFamily(FamilyDrawing(font, sample.character));
        }
    }
    return font;
}

} // namespace

QFont ResolveTemplateFont(const DialogFont& font, std::uint16_t langId) {
    QFont resolved =
        IsShellDialogAlias(font.face) ? ShellDialogFont(langId) : QFont(QStringFromUtf8(font.face));
    resolved.setPixelSize(MulDiv(font.pointSize, LogicalDpi(), kPointsPerInch));
    return resolved;
}
