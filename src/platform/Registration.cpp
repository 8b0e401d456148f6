#include "platform/Registration.h"

#include "platform/InstanceGuard.h"
#include "platform/RegistrationStore.h"
#include "platform/UserMessages.h"
#include "platform/VersionInfo.h"

#include <QDate>
#include <QDir>
#include <QLocale>

namespace velmora {

namespace {

const QString StartErrorCaption = QStringLiteral("Programmstartfehler");

// The maker, whose banner the window shows.
const QString Company = QStringLiteral("Quillfern");

// The user's short date, with the year in four digits as the registration has
// always been written ("13.12.2025"); Qt's short formats often keep only two.
QString startDate()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(QDate::currentDate(), format);
}

QList<RegistrationValue> registrationValues(const QString &programDir)
{
    // A folder that cannot be named is recorded as none, not as the root.
    QString folder = QDir::cleanPath(programDir);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return {
        {"PrgPath", QDir::toNativeSeparators(folder)},
        {"DPVer", versionText()},
        {"Company", Company},
        {"TimeStamp", startDate()},
    };
}

} // namespace

bool registerProgram(const QString &programDir)
{
    if (storeRegistration(registrationValues(programDir)))
        return true;
    // The start goes on: this box is a warning, not a start error.
    UserMessages::show(UserMessages::Icon::Warning, QStringLiteral("Registrierung"),
                       QStringLiteral("Die Registrierung konnte nicht in %1 geschrieben werden. "
                                      "Das Programm startet trotzdem.")
                           .arg(registrationPlace()));
    return false;
}

bool checkInstanceAndRegister(const QString &programDir)
{
    if (!InstanceGuard(QString::fromUtf16(InstanceMarkName)).isFirst()) {
        UserMessages::show(UserMessages::Icon::Error, StartErrorCaption,
                           QStringLiteral("Das Programm <Velmora ItemSets> läuft bereits!"));
        return false;
    }
    registerProgram(programDir);
    return true;
}

} // namespace velmora
