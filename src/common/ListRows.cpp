/*
 * Selects tree rows by the text of one column. One function walks the rows directly; the other
 * first checks its arguments, reports a broken one in a message box and then hands a tree to that
 * walk.
 */
#include "common/ListRows.h"

#include "platform/UserMessages.h"

#include <QTreeWidget>

namespace velmora {

namespace {

// The line numbers are those users and support have always seen in this message.
bool asserted(bool condition, int line)
{
    if (!condition)
        UserMessages::show(UserMessages::Icon::Error, QStringLiteral("Velmora Culture Item Sets"),
                           QStringLiteral("Assertion fehlgeschlagen (Unit2, Zeile %1)").arg(line));
    return condition;
}

} // namespace

void selectRowsByText(QTreeWidget *list, int column, const QString &text, Qt::CaseSensitivity caseSensitivity)
{
    // The assertions below let a tree pass with whatever column it is given, so the range is
    // checked here, without a message.
    if (column < 0 || column >= list->columnCount())
        return;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (QString::compare(item->text(column), text, caseSensitivity) == 0)
            list->setCurrentItem(item);
    }
}

void selectListRowsByText(QAbstractItemView *list, const QString &text, int column)
{
    auto *report = qobject_cast<QTreeWidget *>(list);
    // The order matters: the first failure ends the chain, so at most one message appears, and a
    // null list is reported as 1666 before its null cast can count as 1667.
    if (!asserted(list != nullptr, 1666) || !asserted(column == 0 || report != nullptr, 1667)
        || !asserted(!text.isEmpty(), 1668))
        return;
    if (report)
        selectRowsByText(report, column, text, Qt::CaseInsensitive);
}

} // namespace velmora
