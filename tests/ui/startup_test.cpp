/*
 * Checks how start-up chooses the interface language and the application title from the session
 * locale and from a LangID stored in the settings file, and that the main window then runs in that
 * language until it is closed. Each test sets the locale with SessionLocale and may write a
 * settings file with StoreLangId under XDG_CONFIG_HOME. It then starts CQMXReaderApp and compares
 * the title, the names QSettings uses, the active language and the loaded texts. After each test,
 * cleanup deletes the Brellic settings folder and puts English back, so no test sees another
 * test's file or language.
 */
#include "layout/DlgItem.h"
#include "layout/PlacementSettings.h"
#include "layout/TemporaryConfigHome.h"
#include "resources/ActiveLanguage.h"
#include "resources/FindTemplate.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/CQMXReaderApp.h"
#include "ui/CQMXReaderDlg.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>

namespace {

constexpr std::uint16_t kEnglish = 0x0409;
constexpr std::uint16_t kGerman = 0x0407;
constexpr std::uint16_t kFrench = 0x040C;
constexpr std::uint16_t kJapanese = 0x0411;

// The session's locale for one test, put back afterwards.
class SessionLocale {
public:
    // Saves each of the four variables, recording which ones were unset, and then unsets them all,
    // so that the given LANG is the only one left to set the locale.
    explicit SessionLocale(const QByteArray& lang) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            m_saved[i] = qEnvironmentVariableIsSet(kNames[i])
                             ? std::optional<QByteArray>(qgetenv(kNames[i]))
                             : std::nullopt;
            qunsetenv(kNames[i]);
        }
        qputenv("LANG", lang);
    }
    // Each variable gets its saved value back, or is unset again if it was unset before, so a
    // variable that was absent does not return as an empty one.
    ~SessionLocale() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (m_saved[i]) {
                qputenv(kNames[i], *m_saved[i]);
            } else {
                qunsetenv(kNames[i]);
            }
        }
    }
    // Copying is deleted because two copies would each restore the environment when destroyed.
    SessionLocale(const SessionLocale&) = delete;
    SessionLocale& operator=(const SessionLocale&) = delete;

private:
    static constexpr std::array<const char*, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Indexed like kNames: entry i holds the earlier value of kNames[i], or nullopt where that
    // variable was unset.
    std::array<std::optional<QByteArray>, 4> m_saved;
};

// For example, "Quiralis Reader" gives $XDG_CONFIG_HOME/Brellic/Quiralis Reader.conf, which is the
// path a default QSettings is expected to resolve to once start-up has set the names.
QString SettingsFile(const QString& title) {
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Brellic/" + title + ".conf");
}

// Through QSettings: it caches each file for the process and takes a rewrite of the same size
// within the same second for no change, so a file written behind its back could come back
// with an earlier test's value when the window saves its placement.
void StoreLangId(const QString& title, int langId) {
    QSettings settings(SettingsFile(title), QSettings::IniFormat);
    // clear() drops any keys left in the cached object, so LangID is the only key the file holds.
    settings.clear();
    settings.setValue("Localisation/LangID", langId);
    // The file has to be on disk before the application opens it; a bad status fails the running
    // test.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Finds the control's caption in the IDD_MAIN template for one language. It returns an empty
// string if the template or the control is missing, and passes the text's length so that no
// terminator is needed.
QString TemplateCaption(std::uint16_t langId, int controlId) {
    const DialogTemplate* dialog = FindDialogTemplate(IDD_MAIN, langId);
    const DialogControl* control = dialog != nullptr ? FindControl(*dialog, controlId) : nullptr;
    return control != nullptr ? QString::fromUtf8(control->text.data(),
                                                  static_cast<qsizetype>(control->text.size()))
                              : QString();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Brellic").removeRecursively();
        SetActiveLanguage(kEnglish);
    }

    // storedUnder is the title whose file gets the LangID. The file start-up reads is named after
    // the title the locale gives. So in the French row the German LangID sits in the
    // English-titled file, is never read, and French wins. In the last row the Japanese title's
    // file holds German, so the language becomes German while the title stays Japanese.
    void languageAndTitle_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("storedUnder"); // empty: no settings at all
        QTest::addColumn<int>("storedLangId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("language");
        QTest::newRow("no LangID")
            << QByteArray("en_US.UTF-8") << QString() << 0 << "Quiralis Reader" << int(kEnglish);
        QTest::newRow("LangID of the default")
            << QByteArray("en_US.UTF-8") << "Quiralis Reader" << int(kEnglish) << "Quiralis Reader"
            << int(kEnglish);
        QTest::newRow("German on English") << QByteArray("en_US.UTF-8") << "Quiralis Reader"
                                           << int(kGerman) << "Quiralis Reader" << int(kGerman);
        QTest::newRow("French title") << QByteArray("fr_FR.UTF-8") << QString() << 0
                                      << "Visionneuse Quiralis" << int(kFrench);
        QTest::newRow("French, LangID only under the English title")
            << QByteArray("fr_FR.UTF-8") << "Quiralis Reader" << int(kGerman)
            << "Visionneuse Quiralis" << int(kFrench);
        QTest::newRow("German on Japanese, under the Japanese title")
            << QByteArray("ja_JP.UTF-8") << QString::fromUtf8("Quiralis リーダー") << int(kGerman)
            << QString::fromUtf8("Quiralis リーダー") << int(kGerman);
    }

    void languageAndTitle() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, storedUnder);
        QFETCH(int, storedLangId);
        QFETCH(QString, title);
        QFETCH(int, language);
        const SessionLocale session(locale);
        if (!storedUnder.isEmpty()) {
            StoreLangId(storedUnder, storedLangId);
        }
        CQMXReaderApp app;
        app.InitSettingsAndLanguage();
        QCOMPARE(ApplicationTitle(), title);
        QCOMPARE(QCoreApplication::applicationName(), title);
        QCOMPARE(QCoreApplication::organizationName(), QString("Brellic"));
        QCOMPARE(PlacementApplicationTitle(), title);
        // A default QSettings builds its path from the organisation and application names, so this
        // proves both were set to match the title.
        QCOMPARE(QSettings().fileName(), SettingsFile(title));
        QCOMPARE(int(ActiveLanguage()), language);
        // With no language given, LoadText uses the active one, so equal results show that text
        // lookups follow the chosen language.
        QCOMPARE(LoadText(kExitQuestionId),
                 LoadText(kExitQuestionId, static_cast<std::uint16_t>(language)));
        // A settings file exists only where a row wrote one under this same title; start-up
        // creates none.
        QCOMPARE(QFile::exists(SettingsFile(title)), storedUnder == title);
    }

    void runsTheMainWindowInTheChosenLanguageUntilItCloses() {
        const SessionLocale session("en_US.UTF-8");
        StoreLangId("Quiralis Reader", kGerman);
        QString encryptCaption;
        bool modal = true;
        // A zero-delay timer fires only once InitInstance runs its event loop. It finds the
        // visible main window, records its modality and the Encrypt caption, and then clicks OK so
        // that InitInstance can return.
        QTimer::singleShot(0, [&encryptCaption, &modal] {
            CQMXReaderDlg* window = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && qobject_cast<CQMXReaderDlg*>(widget) != nullptr) {
                    window = static_cast<CQMXReaderDlg*>(widget);
                }
            }
            QVERIFY(window != nullptr);
            // An ordinary top-level window: a modal one is marked so for the window manager.
            modal = window->isModal() || QApplication::activeModalWidget() != nullptr;
            encryptCaption = GetDlgItemAs<QPushButton>(*window, IDC_ENCRYPT)->text();
            QTest::mouseClick(GetDlgItem(*window, IDOK), Qt::LeftButton);
        });
        CQMXReaderApp app;
        // InitInstance blocks while the window is open and returns false once OK has closed it.
        QCOMPARE(app.InitInstance(), false);
        QVERIFY(!modal);
        // The caption matches the German template and differs from the English one, so the window
        // followed the stored LangID over the English locale.
        QCOMPARE(encryptCaption, TemplateCaption(kGerman, IDC_ENCRYPT));
        QVERIFY(encryptCaption != TemplateCaption(kEnglish, IDC_ENCRYPT));
        QSettings settings;
        QCOMPARE(settings.value("Localisation/LangID").toInt(), int(kGerman));
        // The WindowPositions group appears when the window saves its placement on closing; this
        // is why StoreLangId writes through QSettings.
        QVERIFY(settings.childGroups().contains("WindowPositions"));
    }
};

QMX_LAYOUT_TEST_MAIN(StartupTest)
#include "startup_test.moc"
