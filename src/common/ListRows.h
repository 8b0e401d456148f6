#pragma once

#include <QString>

class QTreeWidget;

namespace velmora {

// Makes every row whose text in `column` equals `text` the selected row in
// turn, so the last match stays selected; without a match the selection stays.
void selectRowsByText(QTreeWidget *list, int column, const QString &text, Qt::CaseSensitivity caseSensitivity);

// The rows of a list whose caption is exactly the given GUID.
inline void selectRowsByCaption(QTreeWidget *list, const QString &caption)
{
    selectRowsByText(list, 0, caption, Qt::CaseSensitive);
}

} // namespace velmora
