#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// Ends the process once a widget has been painted for the first time, so that
// a timed start stops at "first picture on screen" and no tear-down is timed.
// The end is queued: it comes after the paint that triggered it has finished.
// The exit code comes from the given check; a widget that never paints ends
// the run with exit code 2 after the given time.
class QuitAfterFirstPaint : public QObject
{
public:
    explicit QuitAfterFirstPaint(
        QWidget *watched, std::function<int()> exitCode = [] { return 0; }, int giveUpMs = 20000)
        : m_watched(watched)
        , m_exitCode(std::move(exitCode))
    {
        if (!watched) {
            std::fprintf(stderr, "nothing to watch for the first paint\n");
            QTimer::singleShot(0, [] { end(2); });
            return;
        }
        watched->installEventFilter(this);
        QTimer::singleShot(giveUpMs, this, [] {
            std::fprintf(stderr, "no paint within the time allowed\n");
            end(2);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { end(m_exitCode()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    [[noreturn]] static void end(int code)
    {
        std::fflush(nullptr);
        std::_Exit(code);
    }

    QWidget *m_watched;
    std::function<int()> m_exitCode;
    bool m_seen = false;
};

// The benchmarks run without a display; a platform given by the caller wins.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
