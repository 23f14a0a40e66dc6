// What assistive technologies read of a dialog built from a template: every
// control a user can reach or work has a name, without mnemonic marks, from
// its own text or its label, in every language.

#include "layout/CTemplateDialog.h"
#include "layout/DlgItem.h"
#include "layout/EveryDialogRows.h"
#include "layout/TemporaryConfigHome.h"
#include "layout/UnnamedControls.h"
#include "resources/ActiveLanguage.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QTest>

namespace {

// Reads the name QAccessible reports for the control with that id, as a screen reader gets it.
QString AccessibleName(const QWidget& dialog, int id) {
    return QAccessible::queryAccessibleInterface(GetDlgItem(dialog, id))->text(QAccessible::Name);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyInteractiveControlHasAName_data() {
        // One row for each dialog template of each compiled language.
        AddEveryDialogOfEveryLanguage();
    }
    void everyInteractiveControlHasAName() {
        QFETCH(std::uint16_t, langId);
        QFETCH(std::uint16_t, templateId);
        // The language is set first, so the dialog is built with the row's language active.
        SetActiveLanguage(langId);
        CTemplateDialog dialog(templateId);
        dialog.show();
        const QStringList unnamed = UnnamedControls(dialog);
        // On failure the message lists every unnamed control, one per line, with its id, role and
        // name.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }

    void namesComeFromTextLabelOrCaption_data() {
        QTest::addColumn<std::uint16_t>("langId");
        QTest::addColumn<std::uint16_t>("templateId");
        QTest::addColumn<int>("controlId");
        QTest::addColumn<QString>("name");
        // The expected name has no ampersand: the mnemonic mark of the control's own text is not
        // part of its name.
        QTest::newRow("own text, mnemonic dropped")
            << std::uint16_t{9} << IDD_MAIN << IDC_ENCRYPT << "Encrypt";
        QTest::newRow("Japanese mnemonic in brackets")
            << std::uint16_t{1041} << IDD_MAIN << IDC_ENCRYPT << "暗号化";
        // The labels follow the fields in template order: found on the row.
        QTest::newRow("label left on the row")
            << std::uint16_t{1031} << IDD_PASSPHRASE << IDC_PASSWORD << "Passwort";
        // A second field on the same row gets its own label, not the first label on that row.
        QTest::newRow("second label on its row")
            << std::uint16_t{9} << IDD_PASSPHRASE << IDC_CONFIRM << "Confirm";
        QTest::newRow("static before it in tab order, round from the end")
            << std::uint16_t{9} << IDD_MAIN << IDC_TEXT
            << "Type or paste text or drop files into the window above to encrypt or decrypt.";
        QTest::newRow("no label: the caption")
            << std::uint16_t{9} << IDD_LICENCE << IDC_LICENCE_TEXT
            << "Quiralis Reader Licence Agreement";
    }
    void namesComeFromTextLabelOrCaption() {
        QFETCH(std::uint16_t, langId);
        QFETCH(std::uint16_t, templateId);
        QFETCH(int, controlId);
        QFETCH(QString, name);
        SetActiveLanguage(langId);
        // The dialog is never shown here, so the name must be available from construction alone.
        const CTemplateDialog dialog(templateId);
        QCOMPARE(AccessibleName(dialog, controlId), name);
    }
};

QMX_LAYOUT_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
