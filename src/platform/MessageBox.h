#pragma once

#include <QString>

#include <functional>

namespace velmora {

// Every message the program shows goes through here. The window layer puts up
// a modal box for each; tests watch them without a box blocking the run.
namespace MessageBox {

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

} // namespace MessageBox
} // namespace velmora
