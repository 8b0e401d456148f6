#include "platform/PlainFolder.h"

#include "platform/PlainFolderNames.h"
#include "platform/SystemErrors.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

struct ErrorText
{
    SystemError error;
    const char *text;
};
constexpr ErrorText ErrorTexts[] = {
    {SystemError::NoSpace, "kein Speicherplatz mehr auf dem Datenträger"},
    {SystemError::QuotaExceeded, "Speicherkontingent erschöpft"},
    {SystemError::FileTooLarge, "die Datei wäre zu groß"},
    {SystemError::AccessDenied, "Zugriff verweigert"},
    {SystemError::NotPermitted, "Vorgang nicht erlaubt"},
    {SystemError::ReadOnlyMedium, "der Datenträger ist schreibgeschützt"},
    {SystemError::NotFound, "Datei oder Ordner nicht vorhanden"},
    {SystemError::NotAFolder, "ein Teil des Pfades ist kein Ordner"},
    {SystemError::IsAFolder, "an dieser Stelle steht ein Ordner"},
    {SystemError::FolderNotEmpty, "der Ordner ist nicht leer"},
    {SystemError::NameTaken, "der Name ist schon vergeben"},
    {SystemError::TooManyLinks, "zu viele Verknüpfungen"},
    {SystemError::NameTooLong, "der Name ist zu lang"},
    {SystemError::TooManyOpenFiles, "zu viele offene Dateien"},
    {SystemError::TooManyOpenFilesInSystem, "zu viele offene Dateien im System"},
    {SystemError::NoMemory, "nicht genug Arbeitsspeicher"},
    {SystemError::InputOutput, "Ein-/Ausgabefehler des Datenträgers"},
    {SystemError::InUse, "die Datei ist in Gebrauch"},
    {SystemError::OtherMedium, "die Datei liegt auf einem anderen Datenträger"},
};

} // namespace

// Every system keeps its folder's handle in the same two members; only how
// it is opened and closed differs.
PlainFolder::PlainFolder(std::intptr_t handle, QString path)
    : m_handle(handle)
    , m_path(std::move(path))
{}

PlainFolder::PlainFolder(PlainFolder &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
    , m_path(std::move(other.m_path))
{}

PlainFolder &PlainFolder::operator=(PlainFolder &&other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_path, other.m_path);
    return *this;
}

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
    const SystemError error = systemErrorOf(number);
    const auto *row = std::find_if(std::begin(ErrorTexts), std::end(ErrorTexts),
                                   [error](const ErrorText &text) { return text.error == error; });
    if (row != std::end(ErrorTexts))
        return QString::fromUtf8(row->text);
    return QStringLiteral("Systemfehler %1").arg(number);
}

} // namespace velmora
