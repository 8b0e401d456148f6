#pragma once

#include "data/Catalogue.h"

#include <QString>

namespace velmora {

// What the window has selected, kept from one event to the next; everything
// else is rebuilt from the catalogue.
struct Selection
{
    QString allocation; // CurrentAllocation: "Zoo", "Botanica", "Museum" or "Pavilion"
    QString itemGuid;   // SelectedItemGuid
    Item itemEntry;     // CurrentItemEntry: the selected item's own index entry
    // The entry the set panel reads its set and extension from: the first
    // piece of the set the item's asset names, or the item's own entry.
    Item setEntry;
    QString setGuid;  // SelectedSetGuid
    QString shownSet; // the set PanelSet and the board show; empty while an item in no set hides them
    SetBuffs buffs;   // SetBuffGuid, ModerateBuffGuid, ColonyBuffGuid
};

} // namespace velmora
