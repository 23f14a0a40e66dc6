#pragma once
// Wipes a Qt copy of a secret (the box's text as UTF-8, a plain text on its way to the box) when
// the scope that holds it ends, on every way out. Secrets of our own are SecretText.

#include <QByteArray>
#include <QString>
#include <functional>

class ScopedWipe {
public:
    explicit ScopedWipe(QByteArray& bytes) : m_wipe([&bytes] { bytes.fill('\0'); }) {}
    explicit ScopedWipe(QString& text) : m_wipe([&text] { text.fill(u'\0'); }) {}
    ~ScopedWipe() { m_wipe(); }
    ScopedWipe(const ScopedWipe&) = delete;
    ScopedWipe& operator=(const ScopedWipe&) = delete;

private:
    std::function<void()> m_wipe;
};
