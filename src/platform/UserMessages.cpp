#include "platform/UserMessages.h"

#include <QDebug>

#include <utility>

namespace velmora::UserMessages {

namespace {

Handler &current()
{
    static Handler handler;
    return handler;
}

thread_local Deferred *collecting = nullptr;

} // namespace

void show(Icon icon, const QString &caption, const QString &text)
{
    if (collecting) {
        collecting->m_messages.append({icon, caption, text});
        return;
    }
    if (current()) {
        current()({icon, caption, text});
        return;
    }
    qWarning().noquote() << caption << ':' << text;
}

void setHandler(Handler handler)
{
    current() = std::move(handler);
}

ScopedHandler::ScopedHandler(Handler handler)
    : m_previous(std::move(current()))
{
    current() = std::move(handler);
}

ScopedHandler::~ScopedHandler()
{
    current() = std::move(m_previous);
}

Deferred::Deferred()
    : m_previous(collecting)
{
    collecting = this;
}

Deferred::~Deferred()
{
    collecting = m_previous;
}

QList<Message> Deferred::take()
{
    return std::exchange(m_messages, {});
}

} // namespace velmora::UserMessages
