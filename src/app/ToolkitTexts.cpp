#include "app/ToolkitTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace velmora {

void installToolkitTexts()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/qtbase_de.qm")))
        QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace velmora
