// The program's own windows as assistive technologies read them: the main
// window and the password dialog, as the program builds and sets them up, name
// every control a user can reach or work, in English and German.

#include "layout/TemporaryConfigHome.h"
#include "layout/UnnamedControls.h"
#include "resources/ActiveLanguage.h"
#include "resources/ResourceIds.h"
#include "ui/CPassphraseDlg.h"
#include "ui/CQMXReaderDlg.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class AccessibleWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data() {
        QTest::addColumn<int>("langId");
        QTest::newRow("English") << 0x0409;
        QTest::newRow("German") << 0x0407;
        QTest::newRow("Japanese") << 0x0411;
    }
    void everyControlHasAName() {
        QFETCH(int, langId);
        SetActiveLanguage(static_cast<std::uint16_t>(langId));
        CQMXReaderDlg main;
        main.show();
        QVERIFY2(UnnamedControls(main).isEmpty(), qPrintable(UnnamedControls(main).join(u'\n')));
        CPassphraseDlg password(nullptr, true, nullptr, QStringLiteral("Prompt"), &main);
        password.show();
        QVERIFY2(UnnamedControls(password).isEmpty(),
                 qPrintable(UnnamedControls(password).join(u'\n')));

        // Each field is described by what the window asks of it.
        const auto described = [](const QWidget& window, int id) {
            return QAccessible::queryAccessibleInterface(GetDlgItem(window, id))
                ->text(QAccessible::Description);
        };
        QCOMPARE(described(main, IDC_TEXT), GetDlgItemAs<QLabel>(main, IDC_HINT)->text());
        QCOMPARE(described(password, IDC_PASSWORD), QStringLiteral("Prompt"));
        QCOMPARE(described(password, IDC_CONFIRM), QStringLiteral("Prompt"));
    }
};

QMX_LAYOUT_TEST_MAIN(AccessibleWindowsTest)
#include "accessible_windows_test.moc"
