#pragma once

#include "data/Element.h"
#include "data/FileContents.h"
#include "data/LoadError.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace velmora {

// The five data documents of the program, loaded once at start and never
// changed afterwards. Nodes handed out stay valid as long as the store lives.
class DocumentStore
{
public:
    enum Document { ItemListDoc, ItemAssetsDoc, SetListDoc, SetAssetsDoc, TextDoc, DocumentCount };

    using LoadError = velmora::LoadError;

    // File names in loading order; "german.xml" is matched without regard to case.
    static const std::array<const char *, DocumentCount> FileNames;
    // An element's leading text is kept in the element itself instead of a
    // node of its own: most elements of the data hold just a value, and this
    // spares a node for each of them (Element::text and XPath's string value
    // read it either way).
    static constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

    // Loads all five documents from xmlDir in their fixed order; stops at the
    // first file that is missing or does not parse. A file whose bytes are in
    // known is parsed from there and not read again.
    std::optional<LoadError> load(const QString &xmlDir, FileContents known = {});

    pugi::xml_node root(Document doc) const { return m_docs[doc].document_element(); }
    pugi::xml_node itemListRoot() const { return root(ItemListDoc); }
    pugi::xml_node itemAssetsRoot() const { return root(ItemAssetsDoc); }
    pugi::xml_node setListRoot() const { return root(SetListDoc); }
    pugi::xml_node setAssetsRoot() const { return root(SetAssetsDoc); }
    pugi::xml_node textRoot() const { return root(TextDoc); }

    // German text of a GUID (first entry in file order), or empty.
    QString textLookup(const QString &guid) const;
    bool hasText(const QString &guid) const;
    // The Asset element of a GUID in the item assets, or a null node.
    pugi::xml_node assetLookup(const QString &guid) const;
    // The Asset element of a set GUID in the set assets, or a null node.
    pugi::xml_node setAssetLookup(const QString &guid) const;
    // The item index entry //Item[@GUID=guid], or a null node.
    pugi::xml_node itemEntry(const QString &guid) const;

    // Ad-hoc queries for tests and tools; the program reads the data through
    // the catalogue, whose paths are compiled once. A pattern that does not
    // compile selects nothing.
    static pugi::xpath_node_set select(pugi::xml_node context, const std::string &pattern);
    static pugi::xml_node selectSingle(pugi::xml_node context, const std::string &pattern);
    // Concatenation of all text below the node, in document order.
    static QString text(pugi::xml_node node);
    static QString textAt(pugi::xml_node context, const std::string &pattern);
    // The k-th attribute of an element in file order (from 0), or empty.
    static QString attribute(pugi::xml_node entry, int position);

    // The catalogue's view of a node.
    static Element element(pugi::xml_node node) { return Element(node.internal_object()); }

private:
    // The indexes are keyed by the GUID as the documents spell it (UTF-8),
    // seen where it lies: building them copies no GUID.
    using GuidIndex = QHash<QByteArrayView, pugi::xml_node>;

    void buildIndexes();
    QByteArrayView guidKey(pugi::xml_node guid);

    std::array<pugi::xml_document, DocumentCount> m_docs;
    // The bytes a document was parsed from in place; its names and values
    // point into them.
    std::array<QByteArray, DocumentCount> m_sources;
    // GUIDs whose text is spread over several nodes, joined once.
    QList<QByteArray> m_joinedGuids;
    GuidIndex m_textByGuid;
    GuidIndex m_assetByGuid;
    GuidIndex m_setAssetByGuid;
    GuidIndex m_itemByGuid;
};

// Attribute positions of an item index entry.
namespace ItemAttr {
enum { GUID, Name, Rarity, ItemSet, DLC, Allocation, PNG, POS };
}
// Attribute positions of a set index entry.
namespace SetAttr {
enum { GUID, Name, Allocation, Buff, ModerateBuff, Colony01Buff, SetIcon };
}

} // namespace velmora
