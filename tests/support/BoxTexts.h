#pragma once

#include "platform/UserMessages.h"

#include <QList>
#include <QStringList>

namespace testing {

// Each box's text where it starts with the type name expected for it and the
// description follows at once (no blank); the whole text where not, so that a
// failed comparison shows what the box said.
inline QStringList leadingTypes(const QList<velmora::UserMessages::Message> &messages, const QStringList &expected)
{
    QStringList found;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QString &text = messages.at(i).text;
        const QString type = expected.value(i);
        const bool named =
            !type.isEmpty() && text.startsWith(type) && text.size() > type.size() && text.at(type.size()).isUpper();
        found.append(named ? type : text);
    }
    return found;
}

} // namespace testing
