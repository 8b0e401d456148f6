#include "platform/PlainFolder.h"

#include "platform/PlainFolderNames.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

namespace velmora {

namespace {

struct ErrorText
{
    int number;
    const char *text;
};
constexpr ErrorText ErrorTexts[] = {
    {ENOSPC, "kein Speicherplatz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent erschöpft"},
    {EFBIG, "die Datei wäre zu groß"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {EROFS, "der Datenträger ist schreibgeschützt"},
    {ENOENT, "Datei oder Ordner nicht vorhanden"},
    {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
    {EISDIR, "an dieser Stelle steht ein Ordner"},
    {ENOTEMPTY, "der Ordner ist nicht leer"},
    {EEXIST, "der Name ist schon vergeben"},
    {ELOOP, "zu viele Verknüpfungen"},
    {ENAMETOOLONG, "der Name ist zu lang"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {ENOMEM, "nicht genug Arbeitsspeicher"},
    {EIO, "Ein-/Ausgabefehler des Datenträgers"},
    {EBUSY, "die Datei ist in Gebrauch"},
    {ETXTBSY, "die Datei ist in Gebrauch"},
    {EXDEV, "die Datei liegt auf einem anderen Datenträger"},
};

} // namespace

QByteArray freshName(const QByteArray &name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

QByteArray setAsideName(const QByteArray &name, int attempt)
{
    QByteArray target = name + ".verschoben";
    if (attempt > 1)
        target += '-' + QByteArray::number(attempt);
    return target;
}

QString systemErrorText(int number)
{
    const auto *row = std::find_if(std::begin(ErrorTexts), std::end(ErrorTexts),
                                   [number](const ErrorText &text) { return text.number == number; });
    if (row != std::end(ErrorTexts))
        return QString::fromUtf8(row->text);
    return QStringLiteral("Systemfehler %1").arg(number);
}

} // namespace velmora
