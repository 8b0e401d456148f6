#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace testing {

// The shipped data files, in the order the package holds them.
inline const QString AssetsXmls = QStringLiteral(VELMORA_SOURCE_DIR "/assets/data/XMLS");
inline const QStringList DataFiles = {
    QStringLiteral("CultureItems.xml"),
    QStringLiteral("CultureItemSets.xml"),
    QStringLiteral("CultureItemSetsShortList.xml"),
    QStringLiteral("CultureItemsShortList.xml"),
    QStringLiteral("German.xml"),
};

// Every path below folder, relative to it and sorted; links are listed, not followed.
inline QStringList contentsOf(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

// The whole file, or nothing where it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    return file.open(mode) && file.write(bytes) == bytes.size();
}

// The names directly in folder, by name.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace testing
