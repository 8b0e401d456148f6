#pragma once

#include "data/Catalogue.h"

#include <QString>

namespace velmora {

// Selection and layout state shared by the lists and both detail panels. It is
// the only thing kept from one event to the next; everything else is rebuilt
// from the catalogue.
struct ViewState
{
    QString CurrentAllocation;  // "Zoo", "Botanica", "Museum" or "Pavilion"
    QString SelectedItemGuid;
    Item CurrentItemEntry;      // item index entry
    Element CurrentAssetNode;   // the item's asset, later the buff being laid out
    int ItemRowTop = 0;

    QString SelectedSetGuid;
    QString SetBuffGuid;
    QString ModerateBuffGuid;
    QString ColonyBuffGuid;
    int SetRowTop = 0;
    QString LastTargetName;
};

} // namespace velmora
