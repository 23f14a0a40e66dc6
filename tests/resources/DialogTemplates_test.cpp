/*
 * Checks each compiled interface language's dialog templates against a hand-written copy of the
 * English ones. The English tables give every control's id, class, text, style, extended style,
 * rectangle and image id. kDeviations lists the places where a translation's style, x or width may
 * differ. Expected folds the matching deviations into the English shape, and ExpectDialog and
 * ExpectControl compare each language's template with it field by field, pairing controls by
 * position. Texts are compared only for English; for translations, only whether a text is empty
 * must agree.
 */
#include "resources/CompiledLanguages.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "resources/TestLanguages.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string_view>

namespace {

// clang-format off
// The English templates as the resource script has them: ids and styles as
// raw numbers, so the named ids and style combinations are checked too.
constexpr DialogControl kAbout[] = {
    {1, "BUTTON", "OK", 0x50030001, 0, {223, 67, 50, 16}},
    {-1, "STATIC", "Copyright © 2026 Brellic. All rights reserved.", 0x50020000, 0,
     {39, 43, 233, 8}},
    {1014, "STATIC", "Licence Agreement", 0x50020000, 0, {39, 56, 233, 8}},
    {1012, "STATIC", "### Version Information ###", 0x50020000, 0, {39, 31, 146, 8}},
    {1011, "STATIC", "", 0x5000000E, 0x20, {6, 7, 198, 21}, 144},
    {1010, "STATIC", "https://quiralis.example/reader", 0x50020000, 0, {39, 71, 173, 8}},
};
// Controls are listed in template order, because ExpectDialog pairs the i-th English control with
// the i-th control of each language; reordering here or in the resources fails every language.
constexpr DialogControl kMain[] = {
    {1001, "RichEdit20W", "", 0x50B110C4, 0, {7, 43, 369, 200}},
    {1008, "BUTTON", "&Encrypt", 0x50010000, 0, {253, 5, 50, 14}},
    {1007, "BUTTON", "&Decrypt", 0x50010000, 0, {303, 5, 50, 14}},
    {1015, "BUTTON", "&About", 0x40010000, 0, {124, 25, 50, 14}},
    {1002, "BUTTON", "Test", 0x40010000, 0, {175, 25, 50, 14}},
    {1004, "BUTTON", "&Copy All", 0x50010000, 0, {226, 21, 50, 14}},
    {1005, "BUTTON", "&Paste", 0x50010000, 0, {276, 21, 50, 14}},
    {1006, "BUTTON", "C&lear", 0x50010000, 0, {326, 21, 50, 14}},
    {1, "BUTTON", "E&xit", 0x50010000, 0, {326, 246, 50, 14}},
    {1011, "STATIC", "", 0x5000000E, 0x20, {7, 8, 166, 22}, 144},
    {1017, "STATIC",
     "Type or paste text or drop files into the window above to encrypt or decrypt.",
     0x50020000, 0, {9, 248, 312, 18}},
};
constexpr DialogControl kWorking[] = {
    {1003, "STATIC", "Working..", 0x50020000, 0, {46, 12, 245, 36}},
    {-1, "STATIC", "", 0x50000003, 0, {12, 15, 21, 20}, 128},
};
constexpr DialogControl kProgress[] = {
    {1003, "STATIC", "##Encrypting/Decrypting File##", 0x50020000, 0, {30, 6, 248, 10}},
    {-1, "STATIC", "", 0x50000003, 0, {3, 6, 20, 20}, 128},
    {1004, "STATIC", "##Filename##", 0x50020000, 0, {30, 21, 248, 10}},
    {1018, "msctls_progress32", "", 0x50800000, 0, {30, 36, 248, 14}},
    {2, "BUTTON", "&Cancel", 0x58010000, 0, {228, 56, 50, 14}},
};
constexpr DialogControl kPassword[] = {
    {1002, "EDIT", "", 0x508100A0, 0, {79, 58, 221, 14}},
    {1008, "EDIT", "", 0x508100A0, 0, {79, 79, 221, 14}},
    {1016, "BUTTON", "Require recipient to use the Viewer", 0x50010003, 0, {7, 118, 167, 10}},
    {1009, "BUTTON", "&Show Typing", 0x50010003, 0, {206, 98, 93, 10}},
    {1, "BUTTON", "OK", 0x50010001, 0, {194, 114, 50, 14}},
    {2, "BUTTON", "Cancel", 0x50010000, 0, {251, 114, 50, 14}},
    {1003, "STATIC", "Static", 0x50020000, 0, {37, 10, 263, 40}},
    {-1, "STATIC", "", 0x50000003, 0, {10, 10, 20, 20}, 128},
    {1019, "STATIC", "Password", 0x50020002, 0, {7, 60, 63, 8}},
    {1020, "STATIC", "Confirm", 0x50020002, 0, {7, 82, 63, 8}},
};
constexpr DialogControl kLicence[] = {
    {1, "BUTTON", "OK", 0x50010001, 0, {294, 264, 50, 14}},
    {1001, "RichEdit20W", "", 0x50B118C4, 0, {6, 6, 342, 252}},
};
constexpr DialogControl kViewer[] = {
    {1, "BUTTON", "OK", 0x50010001, 0, {281, 225, 50, 14}},
    {1471, "RichEdit20W", "", 0x50B00804, 0, {0, 0, 337, 220}},
};

// One entry per dialog. The test also requires each language to hold exactly this many dialogs, so
// a new dialog has to be added here as well.
constexpr DialogTemplate kEnglish[] = {
    {100, "About Quiralis Reader", 0x80C800C8, 0, {0, 0, 279, 89}, kAbout},
    {102, "Quiralis Reader", 0x92C800C8, 0x00040010, {0, 0, 383, 267}, kMain},
    {107, "", 0x900000CA, 0x8, {0, 0, 296, 54}, kWorking},
    {108, "", 0x900000C8, 0, {0, 0, 281, 73}, kProgress},
    {131, "Enter Password", 0x80C800C8, 0, {0, 0, 307, 135}, kPassword},
    {134, "Quiralis Reader Licence Agreement", 0x80C800C8, 0, {0, 0, 355, 286}, kLicence},
    {270, "Quiralis Message Viewer", 0x82C60058, 0, {0, 0, 337, 245}, kViewer},
};
// clang-format on

// Where a translation's template differs from the English one.
enum class Field { Style, X, Width };
// Used as controlId for deviations of the dialog's own style and rectangle; no control in the
// tables above has id 0, so it cannot collide with a control.
constexpr int kFrame = 0; // the dialog itself rather than a control
// In Deviation::langId, zero means every language but English; as exceptLangId, zero only excludes
// a language whose id is itself zero.
constexpr std::uint16_t kAllTranslations = 0;
constexpr std::uint16_t kDutch = 19;
constexpr std::uint16_t kGerman = 1031;

// One allowed difference: for langId, or for all translations but exceptLangId, the given field of
// control controlId in dialog dialogId takes value instead of the English one. Since a control is
// named by id, the entry covers every control of that dialog sharing the id.
struct Deviation {
    std::uint16_t langId; // kAllTranslations: every language but English
    std::uint16_t exceptLangId;
    std::uint16_t dialogId;
    int controlId;
    Field field;
    std::uint32_t value;
};

// DeviationFor returns the first entry that applies, so order decides between overlapping rows.
// For example, Dutch is the exception in the all-translations row for the passphrase dialog's
// static width, so Dutch keeps the English width there.
constexpr Deviation kDeviations[] = {
    {kAllTranslations, 0, IDD_ABOUTBOX, IDC_STATIC, Field::Width, 108},
    {kAllTranslations, 0, IDD_PROGRESS, IDCANCEL, Field::Style, 0x50010000},
    {kAllTranslations, 0, IDD_PROGRESS, IDC_STATIC, Field::Width, 21},
    {kAllTranslations, kDutch, IDD_PASSPHRASE, IDC_STATIC, Field::Width, 21},
    {kDutch, 0, IDD_PASSPHRASE, IDC_PASSWORD, Field::X, 99},
    {kDutch, 0, IDD_PASSPHRASE, IDC_PASSWORD, Field::Width, 201},
    {kDutch, 0, IDD_PASSPHRASE, IDC_CONFIRM, Field::X, 99},
    {kDutch, 0, IDD_PASSPHRASE, IDC_CONFIRM, Field::Width, 201},
    {kDutch, 0, IDD_PASSPHRASE, IDC_PASSWORD_LABEL, Field::Width, 83},
    {kDutch, 0, IDD_PASSPHRASE, IDC_CONFIRM_LABEL, Field::Width, 83},
    {kGerman, 0, IDD_MAIN, kFrame, Field::Width, 417},
    {kGerman, 0, IDD_MAIN, IDC_TEXT, Field::Width, 403},
    {kGerman, 0, IDD_MAIN, IDC_ENCRYPT, Field::X, 287},
    {kGerman, 0, IDD_MAIN, IDC_DECRYPT, Field::X, 337},
    {kGerman, 0, IDD_MAIN, IDC_COPY_ALL, Field::X, 260},
    {kGerman, 0, IDD_MAIN, IDC_PASTE, Field::X, 310},
    {kGerman, 0, IDD_MAIN, IDC_CLEAR, Field::X, 360},
    {kGerman, 0, IDD_MAIN, IDOK, Field::X, 360},
    {kGerman, 0, IDD_MAIN, IDC_HINT, Field::Width, 342},
};

// English never deviates, so its templates must match the tables exactly. Otherwise an entry
// applies to its own language, or to every language when it names kAllTranslations, minus its
// exception.
bool Applies(const Deviation& deviation, std::uint16_t langId) {
    if (langId == LANGID_ENGLISH || langId == deviation.exceptLangId) {
        return false;
    }
    return deviation.langId == kAllTranslations || deviation.langId == langId;
}

// Linear search for the first applicable entry that matches dialog, control and field; nullopt
// means the English value stands.
std::optional<std::uint32_t> DeviationFor(std::uint16_t langId, std::uint16_t dialogId,
                                          int controlId, Field field) {
    for (const Deviation& deviation : kDeviations) {
        if (Applies(deviation, langId) && deviation.dialogId == dialogId &&
            deviation.controlId == controlId && deviation.field == field) {
            return deviation.value;
        }
    }
    return std::nullopt;
}

// The English values with the language's deviations applied.
struct Shape {
    std::uint32_t style;
    DialogRect rect;
};

// Takes the English shape by value and overwrites style, x and width where a deviation applies; y
// and height always stay English. For example, German (1031) on the main dialog's frame finds
// Width 417, so the German main dialog must be 417 wide where English is 383, while its style and
// x stay English.
Shape Expected(std::uint16_t langId, std::uint16_t dialogId, int controlId, Shape english) {
    // The stored uint32 value is cast to the type of the field it replaces, so one table serves
    // both style bits and rectangle coordinates.
    auto pick = [&](Field field, auto value) {
        const auto deviation = DeviationFor(langId, dialogId, controlId, field);
        return deviation ? static_cast<decltype(value)>(*deviation) : value;
    };
    english.style = pick(Field::Style, english.style);
    english.rect.x = pick(Field::X, english.rect.x);
    english.rect.width = pick(Field::Width, english.rect.width);
    return english;
}

// Both values print in hex so a differing bit is easy to match against the tables.
void ExpectStyle(std::uint32_t actual, std::uint32_t expected) {
    EXPECT_EQ(actual, expected) << std::hex << "0x" << actual << " where 0x" << expected
                                << " was expected";
}

void ExpectRect(const DialogRect& actual, const DialogRect& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// Returns the first dialog with the id in the language's own table, or null; no other language is
// searched.
const DialogTemplate* OwnDialog(const LanguageResources& language, std::uint16_t id) {
    for (const DialogTemplate& dialog : language.dialogs) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}

// Compares one control with its English counterpart at the same position. Id, class, extended
// style and image id must equal English, while style and rectangle must equal English after
// deviations.
void ExpectControl(std::uint16_t langId, std::uint16_t dialogId, const DialogControl& actual,
                   const DialogControl& english) {
    SCOPED_TRACE(testing::Message() << "control " << english.id);
    const Shape shape = Expected(langId, dialogId, english.id, {english.style, english.rect});
    EXPECT_EQ(actual.id, english.id);
    EXPECT_EQ(actual.className, english.className);
    ExpectStyle(actual.style, shape.style);
    ExpectStyle(actual.exStyle, english.exStyle);
    ExpectRect(actual.rect, shape.rect);
    EXPECT_EQ(actual.imageId, english.imageId);
    // A translation fills exactly the texts English has.
    EXPECT_EQ(actual.text.empty(), english.text.empty());
    // Only English texts are pinned here; translated wording is covered by the translation checks.
    if (langId == LANGID_ENGLISH) {
        EXPECT_EQ(actual.text, english.text);
    }
}

void ExpectDialog(std::uint16_t langId, const DialogTemplate& actual,
                  const DialogTemplate& english) {
    // The frame's deviations are looked up with kFrame as the control id.
    const Shape shape = Expected(langId, english.id, kFrame, {english.style, english.rect});
    ExpectStyle(actual.style, shape.style);
    ExpectStyle(actual.exStyle, english.exStyle);
    ExpectRect(actual.rect, shape.rect);
    // Every template in every language must use this face and point size.
    EXPECT_EQ(actual.font.face, "MS Shell Dlg");
    EXPECT_EQ(actual.font.pointSize, 8);
    EXPECT_EQ(actual.caption.empty(), english.caption.empty());
    if (langId == LANGID_ENGLISH) {
        EXPECT_EQ(actual.caption, english.caption);
    }
    // On a count mismatch, ASSERT returns from this helper, so the index loop never reads past
    // either control list; the calling test goes on with the next dialog.
    ASSERT_EQ(actual.controls.size(), english.controls.size());
    for (std::size_t i = 0; i < english.controls.size(); ++i) {
        ExpectControl(langId, english.id, actual.controls[i], english.controls[i]);
    }
}

// A missing dialog is reported, and the remaining dialogs are still checked; the size comparison
// catches a language holding extra dialogs.
TEST(DialogTemplates, EveryLanguageHasTheDesignedTemplates) {
    for (const LanguageResources* language : InterfaceLanguages()) {
        SCOPED_TRACE(testing::Message() << "language " << language->langId);
        EXPECT_EQ(language->dialogs.size(), std::size(kEnglish));
        for (const DialogTemplate& english : kEnglish) {
            SCOPED_TRACE(testing::Message() << "dialog " << english.id);
            if (const DialogTemplate* dialog = OwnDialog(*language, english.id)) {
                ExpectDialog(language->langId, *dialog, english);
            } else {
                ADD_FAILURE() << "missing";
            }
        }
    }
}

// A language without the main dialog is skipped here, because the test above already reports it.
TEST(DialogTemplates, MainWindowCaptionIsTheApplicationTitle) {
    for (const LanguageResources* language : InterfaceLanguages()) {
        if (const DialogTemplate* main = OwnDialog(*language, IDD_MAIN)) {
            EXPECT_EQ(main->caption, LoadText(kApplicationTitleId, language->langId))
                << language->langId;
        }
    }
}

// Runs FindControl on the hand-written English passphrase table (index 4 of kEnglish), so only the
// lookup is tested, not the compiled resources; an id absent from the dialog gives null.
TEST(DialogTemplates, FindControlTakesTheFirstWithTheId) {
    const DialogTemplate& password = kEnglish[4];
    ASSERT_NE(FindControl(password, IDC_SHOW_TYPING), nullptr);
    EXPECT_EQ(FindControl(password, IDC_SHOW_TYPING)->text, "&Show Typing");
    EXPECT_EQ(FindControl(password, IDC_STATIC)->imageId, IDI_PROGRAM_ICON);
    EXPECT_EQ(FindControl(password, IDC_VIEWER_TEXT), nullptr);
}

} // namespace
