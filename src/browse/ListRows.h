#pragma once

#include <QTreeWidget>

namespace velmora {

// Makes every row whose caption equals the text exactly the selected row; the
// walk does not stop at a match, and without a match the selection stays.
inline void selectRowsByCaption(QTreeWidget *list, const QString &caption)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0) == caption)
            list->setCurrentItem(list->topLevelItem(row));
    }
}

} // namespace velmora
