#pragma once
// Test helpers for the main window: the window built and shown as the program shows it, its
// controls by id, and the dialogs it opens answered in turn as a user answers them: each
// answer runs once, on the next modal dialog (or pop-up menu) that appears; the working and
// progress boxes are passed over.

#include "jobs/CWorkingProgressDlg.h"
#include "layout/DlgItem.h"
#include "resources/ResourceIds.h"
#include "ui/CQMXReaderDlg.h"
#include "ui/CWorkingDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

inline std::unique_ptr<CQMXReaderDlg> ShownMainWindow() {
    auto window = std::make_unique<CQMXReaderDlg>();
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

// The main window the start-up shows, which is not modal; null before it shows.
inline CQMXReaderDlg* RunningMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CQMXReaderDlg*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The file jobs a window hands over, recorded instead of run; each must name the window as
// its owner and come with a password prompt.
struct RecordedFileJobs {
    QStringList received;
    int runs = 0;
};

inline void RecordFileJobs(CQMXReaderDlg& window, RecordedFileJobs& jobs) {
    window.SetFileJobRunner(
        [&window, &jobs](QWidget* owner, const QStringList& paths, const PasswordPrompt& prompt) {
            QCOMPARE(owner, &window);
            QVERIFY(bool(prompt));
            jobs.received = paths;
            ++jobs.runs;
        });
}

inline QPlainTextEdit* TextBox(const QWidget& window) {
    return GetDlgItemAs<QPlainTextEdit>(window, IDC_TEXT);
}

inline QPushButton* Button(const QWidget& window, int id) {
    return GetDlgItemAs<QPushButton>(window, id);
}

inline void Click(const QWidget& window, int id) {
    QTest::mouseClick(Button(window, id), Qt::LeftButton);
}

class DialogAnswers {
public:
    using Answer = std::function<void(QWidget& dialog)>;

    DialogAnswers() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start(5);
    }

    DialogAnswers& Then(Answer answer) {
        m_pending.push_back(std::move(answer));
        return *this;
    }

    [[nodiscard]] bool AllAnswered() const { return m_pending.empty(); }
    // Dialogs that appeared with no answer left; each was closed.
    [[nodiscard]] int Unexpected() const { return m_unexpected; }

private:
    static QWidget* OpenDialog() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup;
        }
        // Progress and working boxes ask nothing.
        QWidget* modal = QApplication::activeModalWidget();
        const bool asksNothing = qobject_cast<CWorkingDlg*>(modal) != nullptr ||
                                 qobject_cast<CWorkingProgressDlg*>(modal) != nullptr;
        return asksNothing ? nullptr : modal;
    }

    void Poll() {
        QWidget* dialog = OpenDialog();
        if (dialog == nullptr || dialog == m_answered) {
            return;
        }
        m_answered = dialog;
        if (m_pending.empty()) {
            ++m_unexpected;
            dialog->close();
            return;
        }
        const Answer answer = std::move(m_pending.front());
        m_pending.pop_front();
        answer(*dialog);
    }

    QTimer m_poll;
    std::deque<Answer> m_pending;
    QPointer<QWidget> m_answered;
    int m_unexpected = 0;
};

// The password dialog answered with OK: typed into the password box, and into the
// confirmation box when it is shown; the viewer box ticked when asked and offered.
inline DialogAnswers::Answer TypePassword(const QString& password, bool forceViewer = false) {
    return [password, forceViewer](QWidget& dialog) {
        auto* field = GetDlgItemAs<QLineEdit>(dialog, IDC_PASSWORD);
        QTest::keyClicks(field, password);
        auto* confirm = GetDlgItemAs<QLineEdit>(dialog, IDC_CONFIRM);
        if (confirm != nullptr && confirm->isVisible()) {
            QTest::keyClicks(confirm, password);
        }
        auto* viewerBox = GetDlgItemAs<QCheckBox>(dialog, IDC_FORCE_VIEWER);
        if (forceViewer && viewerBox != nullptr && viewerBox->isVisible()) {
            QStyleOptionButton option;
            option.initFrom(viewerBox);
            const QRect indicator = viewerBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator,
                                                                       &option, viewerBox);
            QTest::mouseClick(viewerBox, Qt::LeftButton, {}, indicator.center());
        }
        QTest::mouseClick(GetDlgItem(dialog, IDOK), Qt::LeftButton);
    };
}

// Key by key, each character as the text of its key event: QTest::keyClicks sends Latin-1 only.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

inline DialogAnswers::Answer CancelDialog() {
    return [](QWidget& dialog) { QTest::mouseClick(GetDlgItem(dialog, IDCANCEL), Qt::LeftButton); };
}

// A message box as the user saw it, then closed with the given button.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat textFormat = Qt::AutoText;
};

inline DialogAnswers::Answer AnswerBox(SeenBox& seen, QMessageBox::StandardButton button) {
    return [&seen, button](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            dialog.close();
            return;
        }
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                box->textFormat()};
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    };
}

// The password dialog of an encryption given the password in both boxes and OK, which it is
// to refuse with a message box; the box is read and closed, then the dialog cancelled. The box
// opens while this answer still runs, where the answers' own timer cannot reach it.
inline DialogAnswers::Answer TypeRefusedPassword(const QString& password, SeenBox& refusal) {
    return [password, &refusal](QWidget& dialog) {
        TypeText(GetDlgItemAs<QLineEdit>(dialog, IDC_PASSWORD), password);
        TypeText(GetDlgItemAs<QLineEdit>(dialog, IDC_CONFIRM), password);
        QTimer::singleShot(0, &dialog, [&refusal] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                AnswerBox(refusal, QMessageBox::Ok)(*box);
            }
        });
        QTest::mouseClick(GetDlgItem(dialog, IDOK), Qt::LeftButton);
        QTest::mouseClick(GetDlgItem(dialog, IDCANCEL), Qt::LeftButton);
    };
}
