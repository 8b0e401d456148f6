#pragma once

#include "platform/UserMessages.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace testing {

// Runtime and configuration folders of one test alone, so that a viewer
// running on the machine and the user's real settings stay out of it, and the
// messages the code under test shows, recorded instead of shown.
struct IsolatedSession
{
    QTemporaryDir runtime;
    QTemporaryDir config;
    QList<velmora::UserMessages::Message> messages;

    bool enter() const
    {
        if (!runtime.isValid() || !config.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        return true;
    }
    void recordMessages()
    {
        messages.clear();
        velmora::UserMessages::setHandler([this](const velmora::UserMessages::Message &m) { messages.append(m); });
    }
    static void stopRecording() { velmora::UserMessages::setHandler({}); }
};

} // namespace testing
