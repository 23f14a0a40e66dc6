/*
 * Saves and restores a dialog's placement in QSettings, and gives a dialog with no saved placement
 * a centred, enlarged and screen-fitted start. The layout hooks drive it: OnLayoutInitialized
 * tries LoadWindowPlacement and otherwise centres, grows and fits the window, while
 * OnLayoutDestroying calls SaveWindowPlacement, both under PlacementSection. A saved section holds
 * the four client edges, the visibility, the window state and a validity flag. The helpers read
 * these values back as 32-bit words and reject edges beyond kFarthestEdge. Both start paths end in
 * FitToScreen, which may also change m_szMinimum.
 */
#include "layout/cdxCDynamicWndEx.h"

#include "layout/CenterWindow.h"
#include "layout/KeepOnScreen.h"
#include "layout/PlacementSettings.h"
#include "layout/WindowFrame.h"

#include <QSettings>
#include <QWidget>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QString kSectionRoot = QStringLiteral("WindowPositions");
const QString kValid = QStringLiteral("(valid)");
const QString kLeft = QStringLiteral("Left");
const QString kRight = QStringLiteral("Right");
const QString kTop = QStringLiteral("Top");
const QString kBottom = QStringLiteral("Bottom");
const QString kVisibility = QStringLiteral("Visibility");
const QString kState = QStringLiteral("State");

// Window state codes as stored under kState; a normal window and any unknown state count as
// kStateOther.
constexpr int kStateMinimised = 0;
constexpr int kStateMaximised = 1;
constexpr int kStateOther = -1;

// Values are 32-bit words: 4294967295 reads as -1, as a stored DWORD would.
int ReadInt(const QSettings& settings, const QString& key, int fallback) {
    bool ok = false;
    // Accepts anything from the int32 minimum up to the uint32 maximum, so both the signed and the
    // unsigned spelling of a word pass: 4294967286 wraps to -10, while 4294967296, or text that is
    // no number, gives fallback.
    const qlonglong value = settings.value(key).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

int WindowStateValue(const QWidget& window) {
    if (window.isMinimized()) {
        return kStateMinimised;
    }
    return window.isMaximized() ? kStateMaximised : kStateOther;
}

struct Edges {
    int left;
    int right;
    int top;
    int bottom;
};

// Far beyond any screen, and near enough to zero that no width, height or
// moved edge can overflow an int.
constexpr int kFarthestEdge = 1 << 24;

// Each edge must lie in [-2^24, 2^24], so right - left is at most 2^25 and RectOf and later moves
// stay far from the int limits.
bool WithinReach(const Edges& edges) {
    for (const int edge : {edges.left, edges.right, edges.top, edges.bottom}) {
        if (edge < -kFarthestEdge || edge > kFarthestEdge) {
            return false;
        }
    }
    return true;
}

// Nothing when an edge lies out of reach: such a placement was never saved by a window.
std::optional<Edges> ReadEdges(const QSettings& settings, const QRect& current) {
    // A missing key falls back to the current client edge, so a section that lacks only Bottom
    // keeps today's bottom.
    Edges edges{ReadInt(settings, kLeft, current.x()),
                ReadInt(settings, kRight, current.x() + current.width()),
                ReadInt(settings, kTop, current.y()),
                ReadInt(settings, kBottom, current.y() + current.height())};
    // Reversed edges are swapped rather than rejected: Left 500 and Right 100 give a rectangle 400
    // wide starting at 100.
    if (edges.left > edges.right) {
        std::swap(edges.left, edges.right);
    }
    if (edges.top > edges.bottom) {
        std::swap(edges.top, edges.bottom);
    }
    if (!WithinReach(edges)) {
        return std::nullopt;
    }
    return edges;
}

QRect RectOf(const Edges& edges) {
    // Right and Bottom are exclusive, so the width is right - left: edges 100 and 740 give a width
    // of 640.
    return {edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top};
}

} // namespace

QString cdxCDynamicWndEx::PlacementSection() const {
    // The name becomes a subgroup of kSectionRoot, so a name that contains '/' nests deeper in the
    // settings.
    return kSectionRoot + QLatin1Char('/') + m_strPlacementName;
}

void cdxCDynamicWndEx::OnLayoutInitialized() {
    // An empty name skips both restoring and the first-start layout. A successful load returns
    // before any centring, since LoadWindowPlacement has already fitted the window.
    if (m_strPlacementName.isEmpty() || LoadWindowPlacement(PlacementSection()) || !m_pWnd) {
        return;
    }
    CenterWindow(*m_pWnd);
    // Runs after centring and adds ten percent of the outer size, split between both sides of each
    // axis, so the window stays roughly centred.
    GrowWindow(10);
    FitToScreen();
}

// Also when the dialog's own size is more than a small screen, or a large scale factor, leaves.
void cdxCDynamicWndEx::FitToScreen() {
    // Minimised, maximised and full-screen windows are left alone, so the restored geometry must
    // be fitted before the window is maximised.
    if (!m_pWnd || m_pWnd->isMaximized() || m_pWnd->isFullScreen() || m_pWnd->isMinimized()) {
        return;
    }
    const QRect client = RestoredClientRect(*m_pWnd);
    const FittedWindow fitted =
        FitWindowToScreen(client, FrameMargins(*m_pWnd), m_szMinimum, AvailableScreenAreas());
    // Each value is applied only when it changed, so a window that already fits gets no call at
    // all.
    if (fitted.minimum != m_szMinimum) {
        m_szMinimum = fitted.minimum;
        ApplyTrackSizes();
    }
    if (fitted.client != client) {
        SetClientRect(*m_pWnd, fitted.client);
    }
}

void cdxCDynamicWndEx::OnLayoutDestroying() {
    // Nothing is saved without a name or a window, and the result of the save is not checked here.
    if (!m_strPlacementName.isEmpty() && m_pWnd) {
        SaveWindowPlacement(PlacementSection());
    }
}

bool cdxCDynamicWndEx::SaveWindowPlacement(const QString& section) {
    const auto settings = OpenPlacementSettings();
    // A read-only settings store fails the save before anything is written.
    if (!settings || !m_pWnd || section.isEmpty() || !settings->isWritable()) {
        return false;
    }
    // Stored without the frame: on Linux the frame is unknown until a window is shown, so a
    // rectangle with it would grow the window by its frame at every start.
    const QRect restored = RestoredClientRect(*m_pWnd);
    settings->beginGroup(section);
    // kValid is set to 0 before the values and to 1 after them, so a save cut off midway leaves a
    // section that LoadWindowPlacement rejects instead of half-new edges.
    settings->setValue(kValid, 0);
    settings->setValue(kLeft, restored.x());
    // Right and Bottom are stored exclusive: x 100 with width 640 stores Right 740.
    settings->setValue(kRight, restored.x() + restored.width());
    settings->setValue(kTop, restored.y());
    settings->setValue(kBottom, restored.y() + restored.height());
    settings->setValue(kVisibility, m_pWnd->isVisible() ? 1 : 0);
    settings->setValue(kState, WindowStateValue(*m_pWnd));
    settings->setValue(kValid, 1);
    settings->endGroup();
    settings->sync();
    // The save counts as a success only when sync left no access or format error.
    return settings->status() == QSettings::NoError;
}

bool cdxCDynamicWndEx::LoadWindowPlacement(const QString& section) {
    const auto settings = OpenPlacementSettings();
    if (!settings || !m_pWnd || section.isEmpty()) {
        return false;
    }
    settings->beginGroup(section);
    // Anything but an exact 1, a missing key included, means no usable placement, and the caller
    // then falls back to the first-start layout.
    if (ReadInt(*settings, kValid, 0) != 1) {
        return false;
    }
    const int state = ReadInt(*settings, kState, kStateOther);
    // The current client edges are the fallback for any missing edge key.
    const std::optional<Edges> edges = ReadEdges(*settings, RestoredClientRect(*m_pWnd));
    if (!edges) {
        return false;
    }
    SetClientRect(*m_pWnd, RectOf(*edges));
    // Runs before the maximise below, because FitToScreen skips maximised windows and the restored
    // geometry would otherwise stay unfitted.
    FitToScreen();
    // A dialog that came back minimised would start out of sight: it opens in its normal state.
    if (state == kStateMaximised) {
        m_pWnd->setWindowState(m_pWnd->windowState() | Qt::WindowMaximized);
    }
    const int visibility = ReadInt(*settings, kVisibility, -1);
    // Only 0 and 1 are applied; a missing or any other value leaves the visibility as it is.
    if (visibility == 0 || visibility == 1) {
        m_pWnd->setVisible(visibility == 1);
    }
    // True once the edges are applied, whatever the state and visibility said.
    return true;
}

void cdxCDynamicWndEx::GrowWindow(int percent) {
    if (!m_pWnd) {
        return;
    }
    // A minimised window adds no frame to the size.
    const QMargins border = m_pWnd->isMinimized() ? QMargins() : FrameMargins(*m_pWnd);
    const QSize client = ClientSize();
    // Growth is a percent of the outer size: a client 600 wide with 4-pixel frames gives 608 * 10
    // / 100 = 60.
    const int dx = (border.left() + border.right() + client.width()) * percent / 100;
    const int dy = (border.top() + border.bottom() + client.height()) * percent / 100;
    const QRect restored = RestoredFrameRect(*m_pWnd);
    // An odd amount puts the extra pixel on the far side: dx 61 moves the left edge by 30 and the
    // right edge by 31.
    const int left = restored.x() - dx / 2;
    const int right = restored.x() + restored.width() + (dx + 1) / 2;
    const int top = restored.y() - dy / 2;
    const int bottom = restored.y() + restored.height() + (dy + 1) / 2;
    // A negative percent can shrink the window to nothing or invert it; such a result is skipped
    // and the window is kept as it was.
    if (left < right && top < bottom) {
        SetFrameRect(*m_pWnd, QRect(left, top, right - left, bottom - top));
    }
}
