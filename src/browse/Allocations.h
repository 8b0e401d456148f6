#pragma once

#include <QString>

namespace velmora {

// Row of AllocationView for an allocation keyword, -1 for any other value.
int allocationRowOf(const QString &keyword);
// Allocation keyword of a row of AllocationView.
QString allocationKeyword(int row);

} // namespace velmora
