#include "data/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace velmora {

const std::array<const char *, DocumentStore::DocumentCount> DocumentStore::FileNames = {
    "CultureItemsShortList.xml", "CultureItems.xml", "CultureItemSetsShortList.xml",
    "CultureItemSets.xml",       "german.xml",
};

namespace {

// The file in dir whose name is name, or else equals it without regard to
// case; none when there is none.
QString entryLike(const QString &dir, const QString &name)
{
    // Compared by hand: a name filter would compile a regular expression.
    const QStringList entries = QDir(dir).entryList(QDir::Files, QDir::Name);
    if (entries.contains(name))
        return name;
    const auto match = std::find_if(entries.begin(), entries.end(), [&name](const QString &entry) {
        return entry.compare(name, Qt::CaseInsensitive) == 0;
    });
    return match == entries.end() ? QString() : *match;
}

// The text table is stored as "German.xml" but asked for as "german.xml"; on a
// file system that tells the two apart, fall back to a name match without case.
QString findFile(const QString &dir, const QString &name)
{
    const QString exact = QDir(dir).filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QString entry = entryLike(dir, name);
    return entry.isEmpty() ? QString() : QDir(dir).filePath(entry);
}

// The path under which the start already holds a file's bytes, or none: the
// name on disk may differ in case from the one asked for, and a file system
// that does not tell case apart (Windows) finds the file under either.
QString knownPath(const FileContents &known, const QString &dir, const QString &name)
{
    const QString folder = QDir::cleanPath(dir);
    const QString exact = QDir::cleanPath(QDir(dir).filePath(name));
    if (known.contains(exact))
        return exact;
    for (auto key = known.keyBegin(); key != known.keyEnd(); ++key) {
        const QFileInfo info(*key);
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0 && QDir::cleanPath(info.path()) == folder)
            return *key;
    }
    return {};
}

// The name a file found at path has on disk, as a message names it: where
// names do not tell case apart, the path may spell it otherwise.
QString nameOnDisk(const QString &path)
{
    const QFileInfo info(path);
    const QString entry = entryLike(info.path(), info.fileName());
    return entry.isEmpty() ? info.fileName() : entry;
}

// Line and column of a byte offset, both from 1; the column counts
// characters, as an editor shows it, not the bytes of their UTF-8.
void lineAndColumn(const QString &path, qint64 offset, int &line, int &column)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = file.read(offset);
    const qsizetype lineStart = head.lastIndexOf('\n') + 1;
    line = int(head.count('\n')) + 1;
    column = int(QString::fromUtf8(head.sliced(lineStart)).toUcs4().size()) + 1;
}

// What went wrong in a file that does not parse, by the parser's status.
struct ParseFault
{
    pugi::xml_parse_status status;
    const char *text;
};
constexpr ParseFault ParseFaults[] = {
    {pugi::status_file_not_found, "Die Datei wurde nicht gefunden."},
    {pugi::status_io_error, "Die Datei konnte nicht gelesen werden."},
    {pugi::status_out_of_memory, "Für die Datei reicht der Arbeitsspeicher nicht."},
    {pugi::status_unrecognized_tag, "Nach einem „<“ steht kein gültiges Tag."},
    {pugi::status_bad_pi, "Eine Verarbeitungsanweisung oder die XML-Deklaration ist fehlerhaft."},
    {pugi::status_bad_comment, "Ein Kommentar ist fehlerhaft."},
    {pugi::status_bad_cdata, "Ein CDATA-Abschnitt ist fehlerhaft."},
    {pugi::status_bad_doctype, "Die Dokumenttyp-Deklaration ist fehlerhaft."},
    {pugi::status_bad_pcdata, "Ein Text zwischen den Tags ist fehlerhaft."},
    {pugi::status_bad_start_element, "Ein Start-Tag ist fehlerhaft."},
    {pugi::status_bad_attribute, "Ein Attribut ist fehlerhaft."},
    {pugi::status_bad_end_element, "Ein End-Tag ist fehlerhaft."},
    {pugi::status_end_element_mismatch, "Ein End-Tag passt nicht zum offenen Start-Tag."},
    {pugi::status_no_document_element, "Die Datei enthält kein Wurzelelement."},
};

QString parseFaultText(pugi::xml_parse_status status)
{
    for (const ParseFault &fault : ParseFaults) {
        if (fault.status == status)
            return QString::fromUtf8(fault.text);
    }
    return QStringLiteral("Die Datei ist kein gültiges XML.");
}

template <typename Visit>
void forEachElement(pugi::xml_node node, const char *name, Visit visit)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), name) == 0)
            visit(child);
        forEachElement(child, name, visit);
    }
}

template <typename Index>
void insertFirst(Index &index, QByteArrayView key, pugi::xml_node node)
{
    if (!index.contains(key))
        index.insert(key, node);
}

QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

// A GUID as the documents spell it (UTF-8), to look up in the indexes. GUIDs
// are short and plain ASCII: the usual one is converted on the stack.
class GuidBytes
{
public:
    explicit GuidBytes(const QString &guid)
    {
        for (const QChar c : guid) {
            if (c.unicode() >= 0x80) {
                const QByteArray utf8 = guid.toUtf8();
                m_bytes.clear();
                m_bytes.append(utf8.constData(), utf8.size());
                return;
            }
            m_bytes.append(char(c.unicode()));
        }
    }
    operator QByteArrayView() const { return QByteArrayView(m_bytes.constData(), m_bytes.size()); }

private:
    QVarLengthArray<char, 32> m_bytes;
};

} // namespace

std::optional<DocumentStore::LoadError> DocumentStore::load(const QString &xmlDir, FileContents known)
{
    for (int doc = 0; doc < DocumentCount; ++doc) {
        const QString name = utf8(FileNames[doc]);
        QString path = knownPath(known, xmlDir, name);
        if (path.isEmpty())
            path = findFile(xmlDir, name);
        if (path.isEmpty())
            return LoadError{name, QStringLiteral("Die Datei wurde nicht gefunden."), -1, 0, 0};
        m_sources[doc] = known.take(QDir::cleanPath(path));
        const pugi::xml_parse_result result =
            m_sources[doc].isNull()
                ? m_docs[doc].load_file(QFile::encodeName(path).constData(), ParseOptions)
                : m_docs[doc].load_buffer_inplace(m_sources[doc].data(), size_t(m_sources[doc].size()), ParseOptions);
        if (!result || !m_docs[doc].document_element()) {
            const pugi::xml_parse_status status = result ? pugi::status_no_document_element : result.status;
            LoadError error{nameOnDisk(path), parseFaultText(status), result.offset, 0, 0};
            lineAndColumn(path, result.offset, error.line, error.column);
            return error;
        }
    }
    buildIndexes();
    return std::nullopt;
}

// Lookups by GUID run on every click; the indexes keep the first match in file
// order, which is what the corresponding XPath query would select.
void DocumentStore::buildIndexes()
{
    forEachElement(textRoot(), "Text", [this](pugi::xml_node entry) {
        const pugi::xml_node guid = entry.child("GUID");
        const pugi::xml_node inner = entry.child("Text");
        if (guid && inner)
            insertFirst(m_textByGuid, guidKey(guid), inner);
    });
    const auto indexAssets = [this](pugi::xml_node root, GuidIndex &index) {
        forEachElement(root, "Standard", [this, &index](pugi::xml_node standard) {
            const pugi::xml_node values = standard.parent();
            const pugi::xml_node guid = standard.child("GUID");
            if (guid && std::strcmp(values.name(), "Values") == 0 && std::strcmp(values.parent().name(), "Asset") == 0)
                insertFirst(index, guidKey(guid), values.parent());
        });
    };
    indexAssets(itemAssetsRoot(), m_assetByGuid);
    indexAssets(setAssetsRoot(), m_setAssetByGuid);
    forEachElement(m_docs[ItemListDoc], "Item", [this](pugi::xml_node item) {
        if (const pugi::xml_attribute guid = item.attribute("GUID"))
            insertFirst(m_itemByGuid, QByteArrayView(guid.value()), item);
    });
}

// A GUID element's text is nearly always its own value, which the key views
// in place; text spread over several nodes is joined once and kept.
QByteArrayView DocumentStore::guidKey(pugi::xml_node guid)
{
    if (!guid.first_child())
        return QByteArrayView(guid.value());
    m_joinedGuids.append(text(guid).toUtf8());
    return m_joinedGuids.constLast();
}

QString DocumentStore::textLookup(const QString &guid) const
{
    return text(m_textByGuid.value(GuidBytes(guid)));
}

bool DocumentStore::hasText(const QString &guid) const
{
    return m_textByGuid.contains(GuidBytes(guid));
}

pugi::xml_node DocumentStore::assetLookup(const QString &guid) const
{
    return m_assetByGuid.value(GuidBytes(guid));
}

pugi::xml_node DocumentStore::setAssetLookup(const QString &guid) const
{
    return m_setAssetByGuid.value(GuidBytes(guid));
}

pugi::xml_node DocumentStore::itemEntry(const QString &guid) const
{
    return m_itemByGuid.value(GuidBytes(guid));
}

namespace {

std::optional<pugi::xpath_query> compiled(const std::string &pattern)
{
    try {
        return pugi::xpath_query(pattern.c_str());
    } catch (const pugi::xpath_exception &) {
        return std::nullopt;
    }
}

} // namespace

pugi::xpath_node_set DocumentStore::select(pugi::xml_node context, const std::string &pattern)
{
    const std::optional<pugi::xpath_query> query = compiled(pattern);
    return context && query ? query->evaluate_node_set(context) : pugi::xpath_node_set();
}

pugi::xml_node DocumentStore::selectSingle(pugi::xml_node context, const std::string &pattern)
{
    const std::optional<pugi::xpath_query> query = compiled(pattern);
    return context && query ? query->evaluate_node(context).node() : pugi::xml_node();
}

QString DocumentStore::text(pugi::xml_node node)
{
    return element(node).text();
}

QString DocumentStore::textAt(pugi::xml_node context, const std::string &pattern)
{
    return text(selectSingle(context, pattern));
}

QString DocumentStore::attribute(pugi::xml_node entry, int position)
{
    return element(entry).attribute(position);
}

} // namespace velmora
