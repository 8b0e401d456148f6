#include "platform/MemoryPages.h"

#include <QTest>

#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const std::size_t PageSize = std::size_t(sysconf(_SC_PAGESIZE));

// Which pages of a mapping are present, one flag per page.
std::vector<bool> presentPages(const unsigned char *mapping, std::size_t pages)
{
    std::vector<unsigned char> flags(pages);
    if (mincore(const_cast<unsigned char *>(mapping), pages * PageSize, flags.data()) != 0)
        return {};
    std::vector<bool> present(pages);
    for (std::size_t i = 0; i < pages; ++i)
        present[i] = flags[i] & 1;
    return present;
}

// A fresh private mapping of which no page is present yet.
struct Mapping
{
    explicit Mapping(std::size_t pages)
        : pages(pages)
        , bytes(static_cast<unsigned char *>(
              mmap(nullptr, pages * PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)))
    {}
    ~Mapping()
    {
        if (bytes != MAP_FAILED)
            munmap(bytes, pages * PageSize);
    }
    std::size_t pages;
    unsigned char *bytes;
};

} // namespace

class TestMemoryPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Mapping probe(1);
        QVERIFY(probe.bytes != MAP_FAILED);
        if (!velmora::prefaultForWriting(probe.bytes, PageSize))
            QSKIP("this system cannot make pages present in advance");
    }

    // Exactly the pages the buffer lies in are made present, also where it
    // begins or ends inside a page; what they hold stays as it was.
    void buffersPagesArePresent_data()
    {
        QTest::addColumn<int>("offset"); // bytes from the start of an 8-page mapping
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("present");
        const int page = int(PageSize);
        QTest::newRow("whole pages") << page << 3 * page << QList<int>{1, 2, 3};
        QTest::newRow("inside one page") << page + 100 << 200 << QList<int>{1};
        QTest::newRow("across a page boundary") << 2 * page - 8 << 16 << QList<int>{1, 2};
        QTest::newRow("unaligned at both ends") << 3 * page + 1 << 2 * page << QList<int>{3, 4, 5};
        QTest::newRow("one byte") << 7 * page + page - 1 << 1 << QList<int>{7};
    }
    void buffersPagesArePresent()
    {
        QFETCH(int, offset);
        QFETCH(int, length);
        QFETCH(QList<int>, present);
        Mapping mapping(8);
        QVERIFY(mapping.bytes != MAP_FAILED);
        // A page written before keeps what it holds.
        std::memset(mapping.bytes + 2 * PageSize, 0x5a, PageSize);

        QVERIFY(velmora::prefaultForWriting(mapping.bytes + offset, std::size_t(length)));

        std::vector<bool> expected(8, false);
        expected[2] = true;
        for (int index : present)
            expected[std::size_t(index)] = true;
        QCOMPARE(presentPages(mapping.bytes, 8), expected);
        for (std::size_t i = 0; i < PageSize; ++i)
            QCOMPARE(mapping.bytes[2 * PageSize + i], 0x5a);
        QCOMPARE(mapping.bytes[std::size_t(offset)], 0);
    }

    void nothingToPrefault()
    {
        Mapping mapping(1);
        QVERIFY(!velmora::prefaultForWriting(nullptr, PageSize));
        QVERIFY(!velmora::prefaultForWriting(mapping.bytes, 0));
        QCOMPARE(presentPages(mapping.bytes, 1), std::vector<bool>{false});
    }
};

QTEST_GUILESS_MAIN(TestMemoryPages)
#include "test_memory_pages.moc"
