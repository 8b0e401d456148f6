#pragma once

#include <QList>
#include <QString>

namespace velmora {

// One registration value: its name and its text.
struct RegistrationValue
{
    const char *name;
    QString text;
};

// Writes the values, in their order, where this system keeps them: on Linux
// the group "VelmoraItemSets" of a settings file in the user's configuration
// folder, written whole without a lock file and left alone when it already
// holds them; on Windows string values (REG_SZ) of the current user's key
// SOFTWARE\Microsoft\Windows\CurrentVersion\VelmoraItemSets in the 64-bit
// view, made when missing. True when they are stored.
bool storeRegistration(const QList<RegistrationValue> &values);

// Where the values are stored, as the warning about a failed write names it:
// the settings file's path, or the registry key.
QString registrationPlace();

} // namespace velmora
