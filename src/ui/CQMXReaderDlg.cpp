#include "ui/CQMXReaderDlg.h"

#include "jobs/RunFileJobs.h"
#include "layout/CenterWindow.h"
#include "layout/DialogTemplateBuilder.h"
#include "layout/DlgItem.h"
#include "layout/OwnedMessageBox.h"
#include "layout/ResourceImages.h"
#include "resources/FindTemplate.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/ArmourMarkerTracker.h"
#include "ui/CAboutDlg.h"
#include "ui/ChooseFilesToOpen.h"
#include "ui/LoadUiText.h"
#include "ui/PromptForPassword.h"
#include "ui/TemplateMenu.h"
#include "ui/TextBoxContents.h"
#include "ui/TextSelection.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

namespace {

struct ButtonCommand {
    int id;
    void (CQMXReaderDlg::*handler)();
};

struct ControlAnchor {
    int id;
    int horizontal;
    int vertical;
};

// In the order the controls are registered.
constexpr ControlAnchor kAnchors[] = {
    {IDC_LOGO, cdxCDynamicWnd::AnchorFixed, cdxCDynamicWnd::AnchorFixed},
    {IDC_ENCRYPT, cdxCDynamicWnd::AnchorHalf, cdxCDynamicWnd::AnchorFixed},
    {IDC_DECRYPT, cdxCDynamicWnd::AnchorHalf, cdxCDynamicWnd::AnchorFixed},
    {IDC_COPY_ALL, cdxCDynamicWnd::AnchorHalf, cdxCDynamicWnd::AnchorFixed},
    {IDC_PASTE, cdxCDynamicWnd::AnchorHalf, cdxCDynamicWnd::AnchorFixed},
    {IDC_CLEAR, cdxCDynamicWnd::AnchorHalf, cdxCDynamicWnd::AnchorFixed},
    {IDC_TEXT, cdxCDynamicWnd::AnchorStretch, cdxCDynamicWnd::AnchorStretch},
    {IDC_HINT, cdxCDynamicWnd::AnchorStretch, cdxCDynamicWnd::AnchorMove},
    {IDOK, cdxCDynamicWnd::AnchorMove, cdxCDynamicWnd::AnchorMove},
};

void SetDlgItemEnabled(const QWidget& dialog, int id, bool enabled) {
    if (QWidget* control = GetDlgItem(dialog, id)) {
        control->setEnabled(enabled);
    }
}

// A file manager may offer to move; the files are only read, so never let it delete them.
void AcceptAsCopy(QDropEvent& event) {
    if (event.possibleActions() & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

} // namespace

CQMXReaderDlg::CQMXReaderDlg(QWidget* parent)
    : cdxCDynamicDialog(IDD_MAIN, parent), m_fnPasswordPrompt(PromptForPassword),
      m_fnRunFileJobs(RunFileJobs) {
    BuildDialogFromTemplate(*this, IDD_MAIN);
    // The template has no sizing border; the size grip resizes the window anyway.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The program's one application window: minimised and maximised as any other.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_ctlText = GetDlgItemAs<QPlainTextEdit>(*this, IDC_TEXT);
    // A screen reader tells what the box is for as the line under it does.
    if (const auto* hint = GetDlgItemAs<QLabel>(*this, IDC_HINT); hint && m_ctlText) {
        m_ctlText->setAccessibleDescription(hint->text());
    }
    ConnectCommands();
}

CQMXReaderDlg::~CQMXReaderDlg() = default;

void CQMXReaderDlg::SetFileJobRunner(FileJobRunner runner) {
    m_fnRunFileJobs = std::move(runner);
}

void CQMXReaderDlg::ConnectCommands() {
    static constexpr ButtonCommand kButtonCommands[] = {
        {IDC_COPY_ALL, &CQMXReaderDlg::OnBnClickedCopyAll},
        {IDC_PASTE, &CQMXReaderDlg::OnBnClickedPaste},
        {IDC_CLEAR, &CQMXReaderDlg::OnBnClickedClear},
        {IDC_ENCRYPT, &CQMXReaderDlg::EncryptMessage},
        {IDC_DECRYPT, &CQMXReaderDlg::DecryptMessage},
        {IDC_TEST_DECRYPT, &CQMXReaderDlg::DecryptMessage},
        {IDOK, &CQMXReaderDlg::OnBnClickedExit},
    };
    for (const ButtonCommand& command : kButtonCommands) {
        if (auto* button = GetDlgItemAs<QPushButton>(*this, command.id)) {
            connect(button, &QPushButton::clicked, this, command.handler);
        }
    }
    if (m_ctlText != nullptr) {
        // Made first: it hears of each change before the box's textChanged.
        m_pArmourMarker = new ArmourMarkerTracker(*m_ctlText->document());
        connect(m_ctlText, &QPlainTextEdit::textChanged, this, &CQMXReaderDlg::OnEnChangeText);
    }
    // The window menu belongs to the window manager here; F1 and the context menu open About.
    auto* about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(about, &QShortcut::activated, this, &CQMXReaderDlg::OnAboutBox);
    auto* openFiles = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openFiles, &QShortcut::activated, this, &CQMXReaderDlg::OnOpenFiles);
}

void CQMXReaderDlg::OnInitDialog() {
    cdxCDynamicDialog::OnInitDialog();
    setWindowIcon(LoadIconGroup(IDI_PROGRAM_ICON));
    InitTextBox();
    UpdateData(false);
    OnEnChangeText();
    AnchorControls();
    // Only the size of a remembered placement is kept: every start is centred.
    CenterWindow(*this);
}

void CQMXReaderDlg::InitTextBox() {
    if (m_ctlText == nullptr) {
        return;
    }
    m_ctlText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // No block limit is the default: setting one, even 0, switches undo off for good.
    m_ctlText->setUndoRedoEnabled(true);
    // As in a dialog's multi-line edit box, Tab moves on to the buttons.
    m_ctlText->setTabChangesFocus(true);
    m_ctlText->installEventFilter(this);
    m_ctlText->viewport()->installEventFilter(this);
    m_ctlText->setFocus();
}

void CQMXReaderDlg::AnchorControls() {
    for (const ControlAnchor& anchor : kAnchors) {
        AnchorControl(GetDlgItem(*this, anchor.id), anchor.horizontal, anchor.vertical);
    }
}

void CQMXReaderDlg::UpdateData(bool saveAndValidate) {
    if (m_ctlText == nullptr) {
        return;
    }
    if (saveAndValidate) {
        m_strText = TextBoxContents(*m_ctlText);
    } else {
        SetTextBoxContents(*m_ctlText, m_strText);
    }
}

// The buttons follow the box itself: a keystroke in a long text copies nothing.
void CQMXReaderDlg::OnEnChangeText() {
    const bool hasText = m_ctlText != nullptr && !m_ctlText->document()->isEmpty();
    const bool hasArmour = hasText && m_pArmourMarker != nullptr && m_pArmourMarker->Present();
    SetDlgItemEnabled(*this, IDC_ENCRYPT, hasText);
    SetDlgItemEnabled(*this, IDC_DECRYPT, hasArmour);
    SetDlgItemEnabled(*this, IDC_COPY_ALL, hasText);
    SetDlgItemEnabled(*this, IDC_CLEAR, hasText);
}

void CQMXReaderDlg::OnBnClickedCopyAll() {
    if (m_ctlText == nullptr) {
        return;
    }
    const TextSelection selection = TextSelection::Of(*m_ctlText);
    if (!selection.IsEmpty()) {
        m_ctlText->copy();
        return;
    }
    m_ctlText->selectAll();
    m_ctlText->copy();
    selection.RestoreTo(*m_ctlText);
}

void CQMXReaderDlg::OnBnClickedPaste() {
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    if (m_ctlText == nullptr || offered == nullptr || !offered->hasText()) {
        return;
    }
    m_ctlText->setFocus();
    m_ctlText->paste();
}

void CQMXReaderDlg::OnBnClickedClear() {
    if (m_ctlText != nullptr) {
        m_ctlText->setFocus();
    }
    PutText(QString());
}

// The box starts a fresh undo history, so the text replaced cannot be brought back.
void CQMXReaderDlg::PutText(const QString& text) {
    m_strText.fill(u'\0');
    m_strText = text;
    UpdateData(false);
    OnEnChangeText();
}

void CQMXReaderDlg::OnSelectAll() {
    if (m_ctlText != nullptr) {
        m_ctlText->selectAll();
    }
}

void CQMXReaderDlg::OnBnClickedExit() {
    UpdateData(true);
    accept();
}

void CQMXReaderDlg::reject() {
    OnBnClickedCancel();
}

void CQMXReaderDlg::OnBnClickedCancel() {
    if (ShowOwnedMessageBox(this, QMessageBox::Question, ApplicationTitle(),
                            LoadUiText(kExitQuestionId), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) != QMessageBox::No) {
        cdxCDynamicDialog::reject();
    }
}

void CQMXReaderDlg::OnContextMenu(const QContextMenuEvent& event) {
    const MenuTemplate* menuTemplate = FindMenuTemplate(IDR_CONTEXT_MENU);
    if (menuTemplate == nullptr) {
        return;
    }
    QMenu menu(this);
    const QString openFilesText = LoadUiText(kOpenFilesEntryId);
    if (!openFilesText.isEmpty()) {
        menu.addAction(openFilesText)->setData(ID_MENU_OPEN_FILES);
        menu.addSeparator();
    }
    AddTemplateMenuItems(menu, *menuTemplate);
    const QString aboutText = LoadUiText(kAboutEntryId);
    if (!aboutText.isEmpty()) {
        menu.addSeparator();
        menu.addAction(aboutText)->setData(IDM_ABOUTBOX);
    }
    // At the mouse pointer; from the keyboard's menu key, at the caret, where Qt places it.
    const QPoint position =
        event.reason() == QContextMenuEvent::Mouse ? QCursor::pos() : event.globalPos();
    OnCommand(MenuCommandId(menu.exec(position)));
}

void CQMXReaderDlg::OnCommand(int id) {
    switch (id) {
    case ID_MENU_COPY:
        OnBnClickedCopyAll();
        break;
    case ID_MENU_PASTE:
        OnBnClickedPaste();
        break;
    case ID_MENU_SELECT_ALL:
        OnSelectAll();
        break;
    case IDM_ABOUTBOX:
        OnAboutBox();
        break;
    case ID_MENU_OPEN_FILES:
        OnOpenFiles();
        break;
    default:
        break;
    }
}

void CQMXReaderDlg::OnAboutBox() {
    CAboutDlg about(this);
    about.exec();
}

void CQMXReaderDlg::OnOpenFiles() {
    // Qt keeps keys from a window behind a modal dialog, but a batch need not have one up at
    // every moment.
    if (m_bTakingFiles) {
        return;
    }
    OpenLocations(ChooseFilesToOpen(this));
}

bool CQMXReaderDlg::eventFilter(QObject* watched, QEvent* event) {
    const bool onTextBox =
        m_ctlText != nullptr && (watched == m_ctlText || watched == m_ctlText->viewport());
    if (onTextBox && HandleTextBoxEvent(event)) {
        return true;
    }
    return cdxCDynamicDialog::eventFilter(watched, event);
}

// The text box's own menu gives way to the window's; dropped files go to the window, while
// dragged text is still the text box's.
bool CQMXReaderDlg::HandleTextBoxEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
        OnContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return HandleTextBoxKey(*static_cast<QKeyEvent*>(event));
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        return event->isAccepted();
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return event->isAccepted();
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return event->isAccepted();
    default:
        return false;
    }
}

// Keys that Qt binds only under some desktops' key schemes: Shift+F10 opens the context menu,
// as the menu key does, and Ctrl+Y redoes besides Ctrl+Shift+Z.
bool CQMXReaderDlg::HandleTextBoxKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                             Qt::MetaModifier);
    if (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        const QPoint caret =
            m_ctlText->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, caret,
                                          m_ctlText->mapToGlobal(caret), event.modifiers());
        OnContextMenu(menuEvent);
        return true;
    }
    const bool redo = (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
                      (event.key() == Qt::Key_Z &&
                       modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
    if (redo && !m_ctlText->isReadOnly()) {
        m_ctlText->redo();
        return true;
    }
    return false;
}

void CQMXReaderDlg::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void CQMXReaderDlg::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        AcceptAsCopy(*event);
    } else {
        event->ignore();
    }
}

void CQMXReaderDlg::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    AcceptAsCopy(*event);
    OnDropFiles(*event->mimeData());
}

void CQMXReaderDlg::OnDropFiles(const QMimeData& drop) {
    OpenLocations(SortDroppedLocations(drop.urls()));
}

void CQMXReaderDlg::OpenLocations(DroppedLocations locations) {
    if (locations.IsEmpty()) {
        return;
    }
    // The drag source waits for the drop to finish: the batch runs after it, not inside it.
    QTimer::singleShot(0, this,
                       [this, dropped = std::move(locations)] { TakeDroppedLocations(dropped); });
}

void CQMXReaderDlg::TakeDroppedLocations(const DroppedLocations& dropped) {
    const QScopedValueRollback taking(m_bTakingFiles, true);
    raise();
    activateWindow();
    if (!dropped.otherLocations.isEmpty()) {
        const QString leadIn = LoadUiText(kNotLocalFilesId);
        const QString list = dropped.otherLocations.join(u'\n');
        ShowOwnedMessageBox(this, QMessageBox::Warning, ApplicationTitle(),
                            leadIn.isEmpty() ? list : leadIn + QStringLiteral("\n\n") + list,
                            QMessageBox::Ok);
    }
    if (!dropped.localFiles.isEmpty() && m_fnRunFileJobs) {
        m_fnRunFileJobs(this, dropped.localFiles, m_fnPasswordPrompt);
    }
}
