#pragma once

#include <QString>

namespace velmora {

// The name of the single-instance mark, with a doubled I unlike the settings group.
inline constexpr char16_t InstanceMarkName[] = u"VelmoraIItemSets";

// Ends a second instance, or registers the first: when another process holds
// the instance mark, shows "Das Programm <Velmora ItemSets> läuft bereits!" in a
// "Programmstartfehler" box and gives false; the caller then ends start-up with
// exit code 0. Otherwise writes the registration values and gives true.
bool checkInstanceAndRegister(const QString &programDir);

// Writes "PrgPath", "DPVer", "Company" and "TimeStamp", in this order, where
// the system keeps them (see storeRegistration). A failure is reported in a
// box; nothing reads the values, so start-up goes on either way. Gives true
// when they are stored.
bool registerProgram(const QString &programDir);

} // namespace velmora
