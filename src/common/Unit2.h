#pragma once

#include <QString>

class QAbstractItemView;

namespace velmora {

// Selects every row of a report-style list whose text in `column` (0 the
// caption, k the k-th sub-item) equals `text` without regard to case; in a
// single-selection list the last match stays selected. A broken precondition
// is reported as a failed assertion and selects nothing.
void SelectListRowsByText(QAbstractItemView *list, const QString &text, int column);

} // namespace velmora
