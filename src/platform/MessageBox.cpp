#include "platform/MessageBox.h"

#include <QDebug>

namespace velmora::MessageBox {

namespace {

Handler &current()
{
    static Handler handler;
    return handler;
}

} // namespace

void show(Icon icon, const QString &caption, const QString &text)
{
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

} // namespace velmora::MessageBox
