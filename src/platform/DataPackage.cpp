#include "platform/DataPackage.h"

#include "platform/EmbeddedPackage.h"
#include "platform/PlainFolder.h"
#include "platform/UserMessages.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace velmora {

namespace {

// Type names of the errors the box names before their description, one per
// kind of failure.
namespace ErrorType {
constexpr QLatin1String ResourceNotFound("EResNotFound");
constexpr QLatin1String FileCreate("EFCreateError");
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

// What each step of writing a data file says when it fails, "%1" the path.
struct StepText
{
    PlainFolder::Error::Step step;
    QLatin1String typeName;
    const char *text;
};
constexpr StepText StepTexts[] = {
    {PlainFolder::Error::Step::OpenFolder, ErrorType::InOut, "Der Ordner %1 kann nicht geöffnet werden"},
    {PlainFolder::Error::Step::MakeFolder, ErrorType::InOut, "Der Ordner %1 kann nicht angelegt werden"},
    {PlainFolder::Error::Step::ClearPlace, ErrorType::InOut,
     "Was an der Stelle von %1 steht, kann nicht beiseitegelegt werden"},
    {PlainFolder::Error::Step::CreateFile, ErrorType::FileCreate, "Die Datei %1 kann nicht erstellt werden"},
    {PlainFolder::Error::Step::WriteFile, ErrorType::Write, "Die Datei %1 konnte nicht geschrieben werden"},
    {PlainFolder::Error::Step::ReplaceFile, ErrorType::InOut, "Die Datei %1 kann nicht ersetzt werden"},
};

QString quoted(const QString &path)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(path) + QStringLiteral("“");
}

Failure failed(const PlainFolder::Error &error, const QString &path)
{
    const StepText *row = std::begin(StepTexts);
    while (row->step != error.step)
        ++row;
    return {row->typeName, QString::fromUtf8(row->text).arg(quoted(path))
                               + QStringLiteral(" (%1).").arg(systemErrorText(error.number))};
}

Failure refused(const ZipEntry &entry)
{
    return {ErrorType::Zip,
            QStringLiteral("Der Eintrag „%1“ läge außerhalb des Programmordners und wird nicht entpackt.")
                .arg(QString::fromUtf8(entry.name))};
}

// The entry's steps below the program folder, or none when the entry must be
// refused: absolute paths, drive letters, ".." steps. Backslashes count as
// separators, as Windows tools write them.
QStringList entrySteps(const QByteArray &name)
{
    const QString path = QString::fromUtf8(name);
    const bool absolute = path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
                          || (path.size() > 1 && path.at(1) == QLatin1Char(':'));
    if (absolute || path.contains(QChar::Null))
        return {};
    QStringList steps =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    steps.removeAll(QStringLiteral("."));
    if (steps.contains(QStringLiteral("..")))
        return {};
    return steps;
}

// The bytes of the package: the program's own, or an archive file.
std::optional<QByteArray> readPackage(const QString &source, std::optional<Failure> &failure)
{
    if (source.isEmpty()) {
        if (std::optional<QByteArray> bytes = embeddedPackage())
            return bytes;
    } else {
        QFile file(source);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    failure = Failure{ErrorType::ResourceNotFound, QStringLiteral("Das Datenpaket %1 kann nicht gelesen werden.")
                                                       .arg(quoted(source.isEmpty() ? embeddedPackageName() : source))};
    return std::nullopt;
}

// A file that already holds the packaged bytes is left as it is, as after
// every start but the first; any difference, an edit by hand included, and
// any doubt (no file, a link, a second name) make it written.
std::optional<Failure> unpackEntry(const ZipArchive &archive, const ZipEntry &entry, const PlainFolder &root,
                                   const QString &rootPath, FileContents *unpacked)
{
    QStringList steps = entrySteps(entry.name);
    const QString target = QDir(rootPath).filePath(steps.join(QLatin1Char('/')));
    const QString fileName = entry.isFolder() ? QString() : steps.takeLast();
    std::optional<PlainFolder> below;
    QString reached = rootPath;
    for (const QString &step : std::as_const(steps)) {
        reached = QDir(reached).filePath(step);
        PlainFolder::Error error{};
        below = (below ? *below : root).subfolder(step, error);
        if (!below)
            return failed(error, reached);
    }
    if (entry.isFolder())
        return std::nullopt;
    QString message;
    std::optional<QByteArray> content = archive.read(entry, message);
    if (!content)
        return Failure{ErrorType::Zip, message};
    const PlainFolder &folder = below ? *below : root;
    if (!folder.holdsExactly(fileName, *content)) {
        if (const std::optional<PlainFolder::Error> error = folder.replaceFile(fileName, *content))
            return failed(*error, target);
    }
    // A file whose name differs from the fresh one's only in case is the same
    // file where names fold case; here it would stand beside the fresh one,
    // and a reader asking without case could take the stale copy.
    folder.removeCaseTwins(fileName);
    if (unpacked)
        unpacked->insert(QDir::cleanPath(target), std::move(*content));
    return std::nullopt;
}

// Every name is checked before the first file is written: an archive with an
// entry that points outside the program folder writes nothing at all.
std::optional<Failure> unpackPackage(QByteArray package, const QString &programDir, FileContents *unpacked)
{
    QString message;
    const std::optional<ZipArchive> archive = ZipArchive::open(std::move(package), message);
    if (!archive)
        return Failure{ErrorType::Zip, message};
    for (const ZipEntry &entry : archive->entries()) {
        if (entrySteps(entry.name).isEmpty())
            return refused(entry);
    }
    PlainFolder::Error error{};
    const std::optional<PlainFolder> root = PlainFolder::open(programDir, error);
    if (!root)
        return failed(error, programDir);
    for (const ZipEntry &entry : archive->entries()) {
        if (std::optional<Failure> failure = unpackEntry(*archive, entry, *root, programDir, unpacked))
            return failure;
    }
    return std::nullopt;
}

} // namespace

bool unpackData(const QString &programDir, const QString &packageSource, FileContents *unpacked)
{
    std::optional<Failure> failure;
    if (std::optional<QByteArray> package = readPackage(packageSource, failure))
        failure = unpackPackage(std::move(*package), QDir::cleanPath(programDir), unpacked);
    if (!failure)
        return true;
    UserMessages::show(UserMessages::Icon::Error, QStringLiteral("Programmabbruch"),
                       failure->typeName + failure->description);
    return false;
}

} // namespace velmora
