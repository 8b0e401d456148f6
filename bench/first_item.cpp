// The program's own start, as main.cpp does it, ended as soon as the first
// item's name has been drawn in the item panel. bench.sh times it beside the
// minimal Qt program and reads its peak memory.
#include "QuitAfterFirstPaint.h"
#include "app/Main.h"
#include "app/Run.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    bench::useOffscreenPlatform();
    velmora::prepareStart();
    QApplication app(argc, argv);
    velmora::settleApplicationObject();
    velmora::TMain Main;
    if (const std::optional<int> exitCode = Main.FormCreate())
        return *exitCode == 0 ? 3 : *exitCode; // a start that shows no window is no measurement
    auto *itemName = Main.findChild<QLabel *>(QStringLiteral("ItemName"));
    bench::QuitAfterFirstPaint end(itemName, [itemName] {
        if (!itemName->text().isEmpty())
            return 0;
        std::fprintf(stderr, "the first item's name was not shown\n");
        return 4;
    });
    Main.show();
    return app.exec();
}
