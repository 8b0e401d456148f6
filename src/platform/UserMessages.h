#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace velmora {

// Every message the program shows goes through here. The window layer puts up
// a modal box for each; tests watch them without a box blocking the run.
namespace UserMessages {

enum class Icon { Error, Warning };

struct Message
{
    Icon icon;
    QString caption;
    QString text;
};

using Handler = std::function<void(const Message &)>;

// Hands the message to the installed handler; without one it goes to the log.
void show(Icon icon, const QString &caption, const QString &text);

// Replaces the handler; an empty one sends messages to the log again.
void setHandler(Handler handler);

// Installs a handler for its lifetime and puts the previous one back after.
class ScopedHandler
{
public:
    explicit ScopedHandler(Handler handler);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler &) = delete;
    ScopedHandler &operator=(const ScopedHandler &) = delete;

private:
    Handler m_previous;
};

// Collects the messages shown on the thread that creates it, while it lives,
// instead of handing them on: start-up steps that run beside the window's
// thread raise their messages there, and the window's thread shows them
// afterwards in the order they were raised.
class Deferred
{
public:
    Deferred();
    ~Deferred();
    Deferred(const Deferred &) = delete;
    Deferred &operator=(const Deferred &) = delete;

    QList<Message> take();

private:
    friend void show(Icon icon, const QString &caption, const QString &text);
    QList<Message> m_messages;
    Deferred *m_previous;
};

} // namespace UserMessages
} // namespace velmora
