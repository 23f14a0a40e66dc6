// Qt's own standard buttons follow the interface language: at start from the
// session's locale, and again when the language is loaded anew.

#include "layout/TemporaryConfigHome.h"
#include "ui/CQMXReaderApp.h"
#include "ui/QtTranslations.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

struct ButtonTexts {
    QString yes;
    QString no;
    QString cancel;
};

ButtonTexts QuestionButtons() {
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Cancel)->text()};
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // In this order, each row also switches from the row before.
    void standardButtonsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<int>("langId");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << 0x0407 << "&Ja" << "&Nein" << "Abbrechen";
        QTest::newRow("Japanese") << 0x0411 << "はい(&Y)" << "いいえ(&N)" << "キャンセル";
        QTest::newRow("Polish") << 0x0415 << "&Tak" << "&Nie" << "Anuluj";
        QTest::newRow("Swiss German, through the fallback")
            << 0x0807 << "&Ja" << "&Nein" << "Abbrechen";
        QTest::newRow("English") << 0x0409 << "&Yes" << "&No" << "Cancel";
        QTest::newRow("Polish again") << 0x0415 << "&Tak" << "&Nie" << "Anuluj";
        // The program's texts fall back to English; Qt's must not be Italian.
        QTest::newRow("Italian, which the program lacks") << 0x0410 << "&Yes" << "&No" << "Cancel";
    }
    void standardButtonsSpeakTheInterfaceLanguage() {
        QFETCH(int, langId);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, cancel);
        QVERIFY(LoadQtTranslations(static_cast<std::uint16_t>(langId)));
        const ButtonTexts buttons = QuestionButtons();
        QCOMPARE(buttons.yes, yes);
        QCOMPARE(buttons.no, no);
        QCOMPARE(buttons.cancel, cancel);
    }

    void startUpLoadsTheSessionLanguage() {
        const QByteArray saved = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "de_DE");
        CQMXReaderApp().InitSettingsAndLanguage();
        qputenv("LANGUAGE", saved);
        QCOMPARE(QuestionButtons().no, QStringLiteral("&Nein"));
    }
};

QMX_LAYOUT_TEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
