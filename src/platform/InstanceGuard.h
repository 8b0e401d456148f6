#pragma once

#include <QString>

namespace velmora {

// The single-instance mark: an exclusive lock (an flock on Linux; see
// takeMarkLock) on a file named after the mark in the user's runtime folder;
// on Windows the named mutex called after the mark.
// The system frees the lock when the process ends, however it ends; a lock
// file left behind is only a name, and the next start locks it afresh. Two
// starts at the same moment: exactly one gets it.
class InstanceGuard
{
public:
    // folder empty: the user's runtime folder, or the temporary folder without one.
    explicit InstanceGuard(QString markName, QString folder = {});

    // True when no other process holds the mark. The first answer "yes" takes the
    // mark for the rest of the process, so asking again in it (another window)
    // stays "yes". When the mark cannot be made at all, the answer is "yes" too:
    // a broken runtime folder must not keep the user from the program.
    bool isFirst() const;

    QString lockFilePath() const { return m_lockFile; }

    static QString defaultFolder();

private:
    QString m_lockFile;
};

} // namespace velmora
