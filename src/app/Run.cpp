#include "app/Run.h"

#include "app/Main.h"

#include <QApplication>

namespace velmora {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TMain Main;
    if (const std::optional<int> exitCode = Main.FormCreate())
        return *exitCode;
    Main.show();
    return app.exec();
}

} // namespace velmora
