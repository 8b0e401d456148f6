#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// Suspends drawing of a window for the lifetime of the guard and resumes it on
// every way out. Nested guards leave resuming to the outermost one.
class DrawingSuspender
{
public:
    explicit DrawingSuspender(QWidget *window)
        : m_window(window)
        , m_wasEnabled(window && window->updatesEnabled())
    {
        if (m_wasEnabled)
            m_window->setUpdatesEnabled(false);
    }
    ~DrawingSuspender()
    {
        if (m_wasEnabled && m_window)
            m_window->setUpdatesEnabled(true);
    }
    DrawingSuspender(const DrawingSuspender &) = delete;
    DrawingSuspender &operator=(const DrawingSuspender &) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_wasEnabled;
};

} // namespace velmora
