#pragma once

#include <QList>
#include <QString>

namespace testing {

// What only this system can put where a data file, XMLS or an old data.zip
// lies: links, second names, pipes. Folders and files, which every system
// has, the tests make themselves.
struct ThingInTheWay
{
    const char *row;
    bool atXmls; // in XMLS's place, otherwise in a data file's
    const char *thing;
};

// The rows of things in a data file's or XMLS's place.
QList<ThingInTheWay> systemThingsInTheWay();

// Whether a link to a file of the user's can stand where data.zip once lay.
bool systemHasLinks();

// Puts thing at target: users is a file of the user's, outside a folder
// beside the program's.
bool makeThingInTheWay(const QString &thing, const QString &target, const QString &users, const QString &outside);

// True when path is a regular file of its own: no link, and on systems with
// second names, one name only.
bool isFileOfItsOwn(const QString &path);

} // namespace testing
