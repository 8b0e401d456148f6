#pragma once

#include <QString>

class QAbstractItemView;
class QTreeWidget;

namespace velmora {

// Makes every row whose text in `column` equals `text` the selected row in
// turn, so the last match stays selected; without a match the selection stays.
void selectRowsByText(QTreeWidget *list, int column, const QString &text, Qt::CaseSensitivity caseSensitivity);

// Selects every row of a report-style list whose text in `column` (0 the
// caption, k the k-th sub-item) equals `text` without regard to case; in a
// single-selection list the last match stays selected. A broken precondition
// is reported as a failed assertion and selects nothing.
void selectListRowsByText(QAbstractItemView *list, const QString &text, int column);

// The rows of a list whose caption is exactly the given GUID.
inline void selectRowsByCaption(QTreeWidget *list, const QString &caption)
{
    selectRowsByText(list, 0, caption, Qt::CaseSensitive);
}

} // namespace velmora
