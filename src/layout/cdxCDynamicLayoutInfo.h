#pragma once
// The sizes one layout pass works with: the dialog's client size now and at InitLayout, the
// change between them (negative when smaller) and the number of registered controls. All zero
// when there is no window or it is minimised.

#include <QSize>

class cdxCDynamicLayoutInfo {
public:
    cdxCDynamicLayoutInfo() = default;
    cdxCDynamicLayoutInfo(QSize current, QSize initial, int controls)
        : m_szCurrent(current), m_szInitial(initial), m_szDelta(current - initial),
          m_nControls(controls) {}
    virtual ~cdxCDynamicLayoutInfo() = default;
    cdxCDynamicLayoutInfo(const cdxCDynamicLayoutInfo&) = default;
    cdxCDynamicLayoutInfo& operator=(const cdxCDynamicLayoutInfo&) = default;

    QSize m_szCurrent{0, 0};
    QSize m_szInitial{0, 0};
    QSize m_szDelta{0, 0};
    int m_nControls = 0;
};
