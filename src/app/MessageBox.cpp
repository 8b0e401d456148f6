#include "app/MessageBox.h"

#include <QMessageBox>

namespace velmora::MessageBox {

namespace {
std::function<void(const Message &)> &handler()
{
    static std::function<void(const Message &)> current;
    return current;
}
} // namespace

void show(Icon icon, const QString &caption, const QString &text, QWidget *parent)
{
    if (handler()) {
        handler()({icon, caption, text});
        return;
    }
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning, caption, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void setHandler(std::function<void(const Message &)> newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace velmora::MessageBox
