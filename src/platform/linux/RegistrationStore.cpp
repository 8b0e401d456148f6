#include "platform/RegistrationStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora {

namespace {

// The settings file in the user's configuration folder that takes the
// registration values: <config>/Quillfern/VelmoraItemSets.conf.
QString registrationFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Quillfern/VelmoraItemSets.conf"));
}

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A value as an INI reader (QSettings among them) reads it back: quoted where
// a separator, a comment sign or spaces at its ends would change it, with
// backslash, quote and control characters escaped. After a "\x" escape a hex
// digit is escaped too, or the reader would take it into the number.
QString iniValue(const QString &text)
{
    QString value;
    bool afterHex = false;
    for (const QChar c : text) {
        const bool hex = c.unicode() < 0x20 || (afterHex && isHexDigit(c));
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            value += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (hex)
            value += QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
        else
            value += c;
        afterHex = hex;
    }
    const bool quote = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(','))
                       || value.contains(QLatin1Char('=')) || value != value.trimmed();
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    return quote ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

QByteArray registrationText(const QList<RegistrationValue> &values)
{
    QString text = QStringLiteral("[VelmoraItemSets]\n");
    for (const RegistrationValue &value : values)
        text += QLatin1String(value.name) + QLatin1Char('=') + iniValue(value.text) + QLatin1Char('\n');
    return text.toUtf8();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written whole under a temporary name and renamed into place, without the
// lock file a settings object would wait for: the file has one writer, the
// first instance, and a lock left by a crash, by another host sharing the
// home folder or a directory in its place must not hold up a start.
bool writeRegistration(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace

QString registrationPlace()
{
    return QDir::toNativeSeparators(registrationFilePath());
}

bool storeRegistration(const QList<RegistrationValue> &values)
{
    const QString path = registrationFilePath();
    const QByteArray text = registrationText(values);
    // A start on the day of the last one finds every value as it would write
    // it: the file is left alone instead of being rewritten and flushed.
    return readAll(path) == text || writeRegistration(path, text);
}

} // namespace velmora
