// The yardstick for the program's start: a minimal Qt Widgets program that
// opens one window with one line of text, the size of the viewer's window, and
// ends once that window has been drawn.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Velmora"));
    window.resize(1521, 774);
    bench::QuitAfterFirstPaint end(&window);
    window.show();
    return app.exec();
}
