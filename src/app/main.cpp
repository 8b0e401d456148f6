#include "app/Main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TMain Main;
    if (const std::optional<int> exitCode = Main.FormCreate())
        return *exitCode;
    Main.show();
    return app.exec();
}
