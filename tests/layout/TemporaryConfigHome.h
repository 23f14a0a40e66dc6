#pragma once
// Test helper: points XDG_CONFIG_HOME at a fresh folder for the whole run, so no test reads or
// writes the user's settings, and puts the variable back at the end. It must exist before the
// application object, since QSettings fixes its folders on first use.

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

class TemporaryConfigHome {
public:
    TemporaryConfigHome() : m_hadOld(qEnvironmentVariableIsSet(kName)), m_old(qgetenv(kName)) {
        qputenv(kName, m_folder.path().toLocal8Bit());
    }
    ~TemporaryConfigHome() {
        if (m_hadOld) {
            qputenv(kName, m_old);
        } else {
            qunsetenv(kName);
        }
    }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

private:
    static constexpr const char* kName = "XDG_CONFIG_HOME";
    QTemporaryDir m_folder;
    bool m_hadOld;
    QByteArray m_old;
};

#define QMX_LAYOUT_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv) {                                                              \
        const TemporaryConfigHome configHome;                                                      \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
