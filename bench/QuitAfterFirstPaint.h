#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace bench {

// Ends the application once a widget has been painted for the first time, so
// that a timed start stops at "first picture on screen". The quit is queued:
// it runs after the paint that triggered it has finished. A widget that never
// paints ends the run with exit code 2 after the given time.
class QuitAfterFirstPaint : public QObject
{
public:
    explicit QuitAfterFirstPaint(QWidget *watched, int giveUpMs = 20000) : m_watched(watched)
    {
        if (!watched) {
            std::fprintf(stderr, "nothing to watch for the first paint\n");
            QTimer::singleShot(0, [] { QCoreApplication::exit(2); });
            return;
        }
        watched->installEventFilter(this);
        QTimer::singleShot(giveUpMs, this, [] {
            std::fprintf(stderr, "no paint within the time allowed\n");
            QCoreApplication::exit(2);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_watched;
    bool m_seen = false;
};

// The benchmarks run without a display; a platform given by the caller wins.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
