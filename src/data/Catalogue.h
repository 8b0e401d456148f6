#pragma once

#include "data/Element.h"
#include "data/FileContents.h"
#include "data/LoadError.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace velmora {

class DocumentStore;

// An entry of the item index, its attributes read by position.
struct Item
{
    QString guid;
    QString name;
    QString rarity;
    QString set;        // a set GUID or "*"
    QString dlc;        // an extension GUID or "*"
    QString allocation; // "Zoo", "Botanica", "Museum" or "Pavilion"
    QString picture;
    QString pos; // place in the set, "*" for none
};

// An entry of the set index, its attributes read by position.
struct ItemSet
{
    QString guid;
    QString name;
    QString allocation;
    QString buff;
    QString moderateBuff;
    QString colonyBuff;
    QString icon;
};

// The set an item's asset names, as the index knows it.
struct SetOfItem
{
    Item firstPiece; // the first index entry of the set's pieces; empty fields when the index has none
    QString name;    // the set's German name, read through the first piece
};

// The buffs of a set, by GUID; none where the set's asset names none. A set
// has a plain buff or a pair of regional buffs, one for each region of the
// game world.
struct SetBuffs
{
    std::optional<QString> plain;
    std::optional<QString> moderate;
    std::optional<QString> colony;
};

// Everything the views read from the five data files, loaded once at start:
// the item and set indexes as typed entries with their lookups by GUID,
// allocation and set, the German texts, and the assets of items, buffs and
// sets, whose parts are read by Field.
class Catalogue
{
public:
    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;
    // A start loads the catalogue on a worker and hands it to the window.
    Catalogue(Catalogue &&) noexcept;
    Catalogue &operator=(Catalogue &&) noexcept;

    // Loads the five files from xmlDir in their fixed order; stops at the
    // first one that is missing or does not parse; a file whose bytes are in
    // known is not read again.
    std::optional<LoadError> load(const QString &xmlDir, FileContents known = {});

    // German text of a GUID (the first in file order), or empty.
    QString text(const QString &guid) const;
    // The text of a GUID when the text table has one.
    std::optional<QString> textIfAny(const QString &guid) const;
    // The Asset of an item or buff GUID, or none.
    Element asset(const QString &guid) const;
    // The Asset of a set GUID in the set assets, or none.
    Element setAsset(const QString &guid) const;

    // The index entry of an item GUID; an entry with empty fields when none.
    Item item(const QString &guid) const;
    // Every entry at the top of the item index, in file order.
    const QList<Item> &items() const { return m_topItems; }
    // The search: every entry at the top of the index whose name contains
    // the text, case and "ß"/"ss" folded (foldForSearch), in file order.
    QList<Item> itemsWhoseNameContains(const QString &text) const;
    QList<Item> itemsOfAllocation(const QString &allocation) const;
    QList<Item> itemsOfSet(const QString &set) const;
    QList<ItemSet> setsOfAllocation(const QString &allocation) const;

    // The set the item's asset names; none when it names no set. Its pieces
    // share their set and extension, so the first one speaks for the set.
    std::optional<SetOfItem> setOf(const Item &item) const;
    // The buffs the set's asset names: the plain one where it has one, both
    // regional ones where it has regional buffs.
    SetBuffs buffsOf(const QString &set) const;

    // The documents themselves, for tests and tools.
    const DocumentStore &documents() const { return *m_documents; }

private:
    void buildIndexes();

    std::unique_ptr<DocumentStore> m_documents;
    QList<Item> m_topItems;
    QHash<QString, QList<Item>> m_itemsByAllocation;
    QHash<QString, QList<Item>> m_itemsBySet;
    QHash<QString, QList<ItemSet>> m_setsByAllocation;
};

} // namespace velmora
