#include "support/ThingsInTheWay.h"

#include <QFileInfo>

namespace testing {

// Wine follows links in every call, so they cannot stand in the way here;
// the Windows suite tries a second name and a link on the Windows calls
// themselves.
QList<ThingInTheWay> systemThingsInTheWay()
{
    return {};
}

bool systemHasLinks()
{
    return false;
}

bool makeThingInTheWay(const QString &, const QString &, const QString &, const QString &)
{
    return false;
}

bool isFileOfItsOwn(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace testing
