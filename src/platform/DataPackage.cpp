#include "platform/DataPackage.h"

#include "platform/MessageBox.h"
#include "platform/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace velmora {

namespace {

const QString ZipFileName = QStringLiteral("data.zip");

// Type names of the errors the box names before their description, one per
// kind of failure.
namespace ErrorType {
constexpr QLatin1String ResourceNotFound("EResNotFound");
constexpr QLatin1String FileCreate("EFCreateError");
constexpr QLatin1String FileOpen("EFOpenError");
constexpr QLatin1String Read("EReadError");
constexpr QLatin1String Write("EWriteError");
constexpr QLatin1String Zip("EZipException");
constexpr QLatin1String InOut("EInOutError");
} // namespace ErrorType

// A failed step as the box shows it: type name, then description, nothing between.
struct Failure
{
    QString typeName;
    QString description;
};

// Why a file operation failed, in the user's language.
struct FileErrorText
{
    QFileDevice::FileError error;
    const char *text;
};
constexpr FileErrorText FileErrorTexts[] = {
    {QFileDevice::ReadError, "Lesefehler"},
    {QFileDevice::WriteError, "Schreibfehler"},
    {QFileDevice::FatalError, "schwerer Fehler"},
    {QFileDevice::ResourceError, "keine Systemressourcen oder kein Speicherplatz mehr"},
    {QFileDevice::OpenError, "Zugriff verweigert oder Ordner nicht vorhanden"},
    {QFileDevice::RemoveError, "Entfernen nicht möglich"},
    {QFileDevice::RenameError, "Umbenennen nicht möglich"},
    {QFileDevice::PermissionsError, "Zugriff verweigert"},
};

QString reason(QFileDevice::FileError error)
{
    for (const FileErrorText &row : FileErrorTexts) {
        if (row.error == error)
            return QString::fromUtf8(row.text);
    }
    return QStringLiteral("unbekannter Fehler");
}

QString quoted(const QString &path)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(path) + QStringLiteral("“");
}

Failure refused(const ZipEntry &entry)
{
    return {ErrorType::Zip,
            QStringLiteral("Der Eintrag „%1“ läge außerhalb des Programmordners und wird nicht entpackt.")
                .arg(QString::fromUtf8(entry.name))};
}

// The entry's path below the program folder with "/" between its steps, or
// empty when the entry must be refused: absolute paths, drive letters, ".."
// steps. Backslashes count as separators, as Windows tools write them.
QString relativeEntryPath(const QByteArray &name)
{
    const QString path = QString::fromUtf8(name);
    const bool absolute = path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
                          || (path.size() > 1 && path.at(1) == QLatin1Char(':'));
    if (absolute || path.contains(QChar::Null))
        return {};
    QStringList steps =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    steps.removeAll(QStringLiteral("."));
    if (steps.isEmpty() || steps.contains(QStringLiteral("..")))
        return {};
    return steps.join(QLatin1Char('/'));
}

bool isInside(const QString &canonicalRoot, const QString &canonicalPath)
{
    if (canonicalRoot.isEmpty() || canonicalPath.isEmpty())
        return false;
    const QString prefix = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(prefix);
}

// The nearest existing folder on the way to path, with links resolved: where
// creating the missing folders would really start.
QString existingAncestor(const QString &path)
{
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot() && info.filePath() != info.path())
        info = QFileInfo(info.path());
    return info.canonicalFilePath();
}

// Written under a temporary name in the same folder and renamed into place, so
// a failure leaves the previous file whole and no half-written one behind.
std::optional<Failure> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{
            ErrorType::FileCreate,
            QStringLiteral("Die Datei %1 kann nicht erstellt werden (%2).").arg(quoted(path), reason(file.error()))};
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Failure{ErrorType::Write, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2).")
                                             .arg(quoted(path), reason(file.error()))};
    return std::nullopt;
}

std::optional<QByteArray> readFile(const QString &path, QLatin1String typeName, std::optional<Failure> &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = Failure{
            typeName,
            QStringLiteral("Die Datei %1 kann nicht geöffnet werden (%2).").arg(quoted(path), reason(file.error()))};
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = Failure{
            ErrorType::Read,
            QStringLiteral("Die Datei %1 konnte nicht gelesen werden (%2).").arg(quoted(path), reason(file.error()))};
        return std::nullopt;
    }
    return bytes;
}

// True when path is a file that already holds exactly these bytes, as after
// every start but the first: writing it again would change nothing but cost
// a new file and a rename. Any difference, an edit by hand included, and any
// doubt (no file, not readable) give false, and the file is written.
// The file is compared a piece at a time: a copy of all of it would only be
// thrown away again.
bool holdsExactly(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    std::array<char, 16 * 1024> piece;
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 read = file.read(piece.data(), std::min<qsizetype>(piece.size(), bytes.size() - at));
        if (read <= 0 || std::memcmp(piece.data(), bytes.constData() + at, size_t(read)) != 0)
            return false;
        at += read;
    }
    return true;
}

// Creates folder unless that would create or reach anything outside root,
// also through a link that points elsewhere.
std::optional<Failure> makeFolderInside(const QString &root, const QString &folder, const ZipEntry &entry)
{
    if (!isInside(root, existingAncestor(folder)))
        return refused(entry);
    if (!QDir().mkpath(folder))
        return Failure{ErrorType::InOut,
                       QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(quoted(folder))};
    if (!isInside(root, QFileInfo(folder).canonicalFilePath()))
        return refused(entry);
    return std::nullopt;
}

// A file whose name differs from a fresh one's only in case is the same file
// where names fold case; here it would stand beside the fresh one, and a reader
// asking without case could take the stale copy.
void removeCaseTwins(const QString &path)
{
    const QFileInfo fresh(path);
    const QDir folder = fresh.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (name != fresh.fileName() && name.compare(fresh.fileName(), Qt::CaseInsensitive) == 0)
            QFile::remove(folder.filePath(name));
    }
}

std::optional<Failure> unpackEntry(const ZipArchive &archive, const ZipEntry &entry, const QString &root,
                                   const QString &programDir, FileContents *unpacked)
{
    const QString target = QDir(programDir).filePath(relativeEntryPath(entry.name));
    const QString folder = entry.isFolder() ? target : QFileInfo(target).path();
    if (std::optional<Failure> failure = makeFolderInside(root, folder, entry))
        return failure;
    if (entry.isFolder())
        return std::nullopt;
    if (QFileInfo(target).isSymLink())
        return refused(entry);
    QString error;
    std::optional<QByteArray> content = archive.read(entry, error);
    if (!content)
        return Failure{ErrorType::Zip, error};
    if (!holdsExactly(target, *content)) {
        if (std::optional<Failure> failure = writeFileAtomically(target, *content))
            return failure;
    }
    removeCaseTwins(target);
    if (unpacked)
        unpacked->insert(QDir::cleanPath(target), std::move(*content));
    return std::nullopt;
}

// The package file lives only until the end of the unpacking, which checks
// every entry it reads: it is written in place, without the atomic rename and
// the flush to disk a data file gets.
std::optional<Failure> writePackage(const QString &source, const QString &zipPath)
{
    std::optional<Failure> failure;
    const std::optional<QByteArray> package = readFile(source, ErrorType::ResourceNotFound, failure);
    if (!package)
        return failure;
    QFile file(zipPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failure = Failure{
            ErrorType::FileCreate,
            QStringLiteral("Die Datei %1 kann nicht erstellt werden (%2).").arg(quoted(zipPath), reason(file.error()))};
    else if (file.write(*package) != package->size() || !file.flush())
        failure = Failure{ErrorType::Write, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2).")
                                                .arg(quoted(zipPath), reason(file.error()))};
    QCoreApplication::processEvents();
    return failure;
}

// Every name is checked before the first file is written: an archive with an
// entry that points outside the program folder writes nothing at all.
std::optional<Failure> unpackPackage(const QString &zipPath, const QString &programDir, FileContents *unpacked)
{
    std::optional<Failure> failure;
    std::optional<QByteArray> bytes = readFile(zipPath, ErrorType::FileOpen, failure);
    if (!bytes)
        return failure;
    QString error;
    const std::optional<ZipArchive> archive = ZipArchive::open(std::move(*bytes), error);
    if (!archive)
        return Failure{ErrorType::Zip, error};
    for (const ZipEntry &entry : archive->entries()) {
        if (relativeEntryPath(entry.name).isEmpty())
            return refused(entry);
    }
    const QString root = QFileInfo(programDir).canonicalFilePath();
    for (const ZipEntry &entry : archive->entries()) {
        if ((failure = unpackEntry(*archive, entry, root, programDir, unpacked)))
            return failure;
    }
    QCoreApplication::processEvents();
    return std::nullopt;
}

// A package that was never written is nothing to clean up; any other failure
// to delete it is reported and start-up goes on.
std::optional<Failure> deletePackage(const QString &zipPath)
{
    QCoreApplication::processEvents();
    const QFileInfo info(zipPath);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QFile file(zipPath);
    if (file.remove())
        return std::nullopt;
    return Failure{
        ErrorType::InOut,
        QStringLiteral("Die Datei %1 kann nicht gelöscht werden (%2).").arg(quoted(zipPath), reason(file.error()))};
}

} // namespace

bool UnpackData(const QString &programDir, const QString &packageSource, FileContents *unpacked)
{
    const QString zipPath = QDir(programDir).filePath(ZipFileName);
    bool ok = true;
    const auto report = [&ok](const std::optional<Failure> &failure) {
        if (!failure)
            return;
        ok = false;
        MessageBox::show(MessageBox::Icon::Error, QStringLiteral("Programmabbruch"),
                         failure->typeName + failure->description);
    };
    report(writePackage(packageSource, zipPath));
    report(unpackPackage(zipPath, programDir, unpacked));
    report(deletePackage(zipPath));
    return ok;
}

} // namespace velmora
