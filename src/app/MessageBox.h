#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

// Every message the program shows goes through here, so that a test can see it
// without a modal box blocking the run.
namespace MessageBox {

enum class Icon { Error, Warning };

struct Message
{
    Icon icon;
    QString caption;
    QString text;
};

// Shows a modal box with an OK button and waits until the user confirms it.
void show(Icon icon, const QString &caption, const QString &text, QWidget *parent = nullptr);

// Replaces the box by a handler (tests); an empty handler restores the box.
void setHandler(std::function<void(const Message &)> handler);

} // namespace MessageBox
} // namespace velmora
