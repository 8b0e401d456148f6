#include "platform/MemoryPages.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_OWN_ALLOCATOR 1
#endif
#endif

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

// Page faults the calling thread has taken so far.
long faultsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Page faults taken while many small blocks of `total` bytes in all are
// allocated and written; the blocks are given back afterwards.
long faultsOfSmallAllocations(std::size_t total)
{
    constexpr std::size_t BlockSize = 240;
    std::vector<void *> blocks(total / BlockSize);
    const long before = faultsOfThisThread();
    for (void *&block : blocks) {
        block = std::malloc(BlockSize);
        std::memset(block, 1, BlockSize);
    }
    const long faults = faultsOfThisThread() - before;
    for (void *block : blocks)
        std::free(block);
    return faults;
}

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

    // A 3 MB block written, given back and taken again: the second time its
    // pages are still there.
    void mediumBlockIsReusedWithoutFaults()
    {
#ifdef VELMORA_OWN_ALLOCATOR
        QSKIP("the sanitizer's allocator keeps blocks apart");
#endif
        velmora::keepMediumBlocksOnHeap();
        constexpr std::size_t Bytes = 3 << 20;
        // Through volatile pointers, so that the compiler keeps every block
        // and every write.
        void *volatile first = std::malloc(Bytes);
        std::memset(first, 1, Bytes);
        std::free(first);
        const long before = faultsOfThisThread();
        void *volatile second = std::malloc(Bytes);
        std::memset(second, 2, Bytes);
        const long faults = faultsOfThisThread() - before;
        std::free(second);
        QVERIFY2(faults < 16, qPrintable(QStringLiteral("%1 page faults").arg(faults)));
    }

    // Small allocations after the heap has been grown at once take (almost)
    // no page faults; on a heap of the same history that has not, they take
    // one per page. Each side runs on a thread of its own, with a heap of its
    // own: the first keeps its heap until the second has measured.
    void heapGrownAtOnceServesSmallAllocations()
    {
#ifdef VELMORA_OWN_ALLOCATOR
        QSKIP("the sanitizer's allocator keeps blocks apart");
#endif
        velmora::keepMediumBlocksOnHeap();
        constexpr std::size_t Bytes = 768 * 1024;
        std::latch measured(1);
        std::atomic<long> faultsLeftAlone = -1;
        long faultsGrownAtOnce = -1;
        std::thread leftAlone([&] {
            faultsLeftAlone = faultsOfSmallAllocations(Bytes);
            measured.wait();
        });
        while (faultsLeftAlone < 0)
            std::this_thread::yield();
        std::thread grownAtOnce([&] {
            velmora::growHeapAtOnce(Bytes + Bytes / 4);
            faultsGrownAtOnce = faultsOfSmallAllocations(Bytes);
        });
        grownAtOnce.join();
        measured.count_down();
        leftAlone.join();
        QVERIFY2(faultsLeftAlone > long(Bytes / PageSize / 2), qPrintable(QString::number(faultsLeftAlone.load())));
        QVERIFY2(faultsGrownAtOnce < 16, qPrintable(QString::number(faultsGrownAtOnce)));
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
