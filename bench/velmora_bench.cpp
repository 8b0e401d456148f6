// Benchmarks of the start-up work, the list handlers and the picture catalogue,
// driven through the window the way the tests drive it: select a row, give its
// list the focus, call the handler. Between two handler calls the event loop
// runs (painting included) outside the measured time, as it does between two
// clicks of a user.
//
//   velmora_bench [Google Benchmark flags]   time per operation
//   velmora_bench --list                     the operation names
//   velmora_bench --op=NAME [--passes=N]     every instance of one operation N
//                                            times, for callgrind: the first pass
//                                            runs in velmora_measured_first_pass,
//                                            the later ones in velmora_measured_later_pass
//   velmora_bench --worst[=NAME]             per instance the first run after a
//                                            fresh set-up and the best of several
//                                            runs; prints the slowest instances
#include "app/Main.h"
#include "browse/Browser.h"
#include "data/DocumentStore.h"
#include "data/PictureCatalogue.h"
#include "platform/DataPackage.h"
#include "platform/UserMessages.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "velmora_bench: %s\n", qPrintable(what));
    std::exit(1);
}

void settle()
{
    QCoreApplication::processEvents();
}

// A started and shown window on the built-in data, unpacked into a folder of
// its own; the single-instance mark stays untouched.
class Session
{
public:
    Session()
    {
        if (!m_dir.isValid())
            fail(QStringLiteral("no temporary folder"));
        velmora::Startup startup(velmora::StartOptions{m_dir.path(), true, false});
        main = std::make_unique<velmora::TMain>();
        if (main->FormCreate(startup))
            fail(QStringLiteral("the start ended before the window"));
        main->show();
        main->activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!main->isActiveWindow() && waited.elapsed() < 5000)
            settle();
        settle();
    }

    QTreeWidget *list(const char *name) const { return control<QTreeWidget>(name); }
    QLineEdit *searchBox() const { return control<QLineEdit>("SearchBox"); }
    QString label(const char *name) const { return control<QLabel>(name)->text(); }

    // Selects a row and gives its list the focus, as a click on the row does.
    void select(const char *listName, int row) const
    {
        QTreeWidget *view = list(listName);
        view->setFocus();
        view->setCurrentItem(view->topLevelItem(row));
    }
    void showAllocation(int row)
    {
        select("AllocationView", row);
        main->AllocationViewClick(velmora::Browser::allocationKeyword(row));
        settle();
        m_allocation = row;
    }
    int allocation() const { return m_allocation; }

    std::unique_ptr<velmora::TMain> main;

private:
    template <typename T>
    T *control(const char *name) const
    {
        T *found = main->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            fail(QStringLiteral("no control named ") + QLatin1String(name));
        return found;
    }

    QTemporaryDir m_dir;
    int m_allocation = 0;
};

// One measured operation with its instances (every item, every set, ...).
// setUp runs once, prepare before and verify after every run, both unmeasured;
// verify ends the benchmark when a run did not do its work.
struct Operation
{
    const char *name;
    std::function<void()> setUp;
    std::function<int()> instances;
    std::function<void(int)> prepare;
    std::function<void(int)> run;
    std::function<void(int)> verify;
    std::function<QString(int)> label;
};

struct RowRef
{
    int allocation;
    int row;
    QString guid;
};

// Every row of one list over all allocations, in allocation order.
std::vector<RowRef> rowsOfAllLists(Session &session, const char *listName)
{
    std::vector<RowRef> rows;
    const int allocations = session.list("AllocationView")->topLevelItemCount();
    for (int allocation = 0; allocation < allocations; ++allocation) {
        session.showAllocation(allocation);
        QTreeWidget *view = session.list(listName);
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            rows.push_back({allocation, row, view->topLevelItem(row)->text(0)});
    }
    return rows;
}

void require(bool condition, const char *operation, const QString &what)
{
    if (!condition)
        fail(QLatin1String(operation) + QStringLiteral(": ") + what);
}

// A click on a row of a list over all allocations: ItemView or ItemSetsView.
using ListHandler = std::function<void(velmora::TMain &, const QString &guid)>;

Operation listClick(const char *name, const char *listName, ListHandler handler,
                    QString velmora::Selection::*selectedGuid)
{
    auto session = std::make_shared<std::unique_ptr<Session>>();
    auto rows = std::make_shared<std::vector<RowRef>>();
    return {
        name,
        [=] {
            *session = std::make_unique<Session>();
            *rows = rowsOfAllLists(**session, listName);
            (*session)->showAllocation(0);
        },
        [=] { return int(rows->size()); },
        [=](int i) {
            const RowRef &ref = (*rows)[i];
            if ((*session)->allocation() != ref.allocation)
                (*session)->showAllocation(ref.allocation);
            (*session)->select(listName, ref.row);
            settle();
        },
        [=](int i) { handler(*(*session)->main, (*rows)[i].guid); },
        [=](int i) {
            const QString shown = (*session)->main->selection().*selectedGuid;
            require(shown == (*rows)[i].guid, name,
                    QStringLiteral("selected ") + shown + QStringLiteral(" instead of ") + (*rows)[i].guid);
        },
        [=](int i) { return (*rows)[i].guid; },
    };
}

// A click on each allocation: refills both lists and shows the first item.
Operation allocationClick()
{
    auto session = std::make_shared<std::unique_ptr<Session>>();
    auto keywords = std::make_shared<QStringList>();
    const char *name = "AllocationViewClick/every-allocation";
    return {
        name,
        [=] {
            *session = std::make_unique<Session>();
            keywords->clear();
            for (int row = 0; row < (*session)->list("AllocationView")->topLevelItemCount(); ++row)
                keywords->append(velmora::Browser::allocationKeyword(row));
        },
        [=] { return int(keywords->size()); },
        [=](int i) {
            (*session)->select("AllocationView", i);
            settle();
        },
        [=](int i) { (*session)->main->AllocationViewClick((*keywords)[i]); },
        [=](int i) {
            const QString shown = (*session)->main->selection().allocation;
            require(shown == (*keywords)[i], name, QStringLiteral("shows ") + shown);
        },
        [=](int i) { return (*keywords)[i]; },
    };
}

// The search handler with a fixed text in the box; it runs on every keystroke.
Operation search(const char *name, const QString &text, bool expectMatches)
{
    auto session = std::make_shared<std::unique_ptr<Session>>();
    return {
        name,
        [=] {
            *session = std::make_unique<Session>();
            QLineEdit *box = (*session)->searchBox();
            box->setFocus();
            const QSignalBlocker quiet(box);
            box->setText(text);
        },
        [] { return 1; },
        [](int) { settle(); },
        [=](int) { (*session)->main->SearchBoxChange(text); },
        [=](int) {
            const int found = (*session)->list("ItemView")->topLevelItemCount();
            require((found > 0) == expectMatches, name, QStringLiteral("%1 rows found").arg(found));
        },
        [=](int) { return text; },
    };
}

Operation fillZooItems()
{
    auto session = std::make_shared<std::unique_ptr<Session>>();
    auto zooRows = std::make_shared<int>(0);
    return {
        "FillItemList/zoo",
        [=] {
            *session = std::make_unique<Session>();
            (*session)->showAllocation(0);
            *zooRows = (*session)->list("ItemView")->topLevelItemCount();
            require(*zooRows > 0 && (*session)->main->selection().allocation == QLatin1String("Zoo"),
                    "FillItemList/zoo", QStringLiteral("the zoo shows no items"));
        },
        [] { return 1; },
        [](int) { settle(); },
        [=](int) { (*session)->main->findChild<velmora::Browser *>()->fillItemsOfAllocation(QStringLiteral("Zoo")); },
        [=](int) {
            require((*session)->list("ItemView")->topLevelItemCount() == *zooRows, "FillItemList/zoo",
                    QStringLiteral("the refill lost rows"));
        },
        [](int) { return QStringLiteral("Zoo"); },
    };
}

// Every catalogue entry by name at one size. Cold: every call is made on a new
// catalogue (its entry table built unmeasured), so nothing is cached: a size
// the build prepared is read as it is, any other is decoded and scaled.
// Warm: every picture was asked for once before.
Operation pictureByName(const char *name, int size, bool warm)
{
    auto catalogue = std::make_shared<std::unique_ptr<velmora::PictureCatalogue>>();
    auto names = std::make_shared<QStringList>();
    auto last = std::make_shared<QPixmap>();
    const auto fresh = [=] {
        *catalogue = std::make_unique<velmora::PictureCatalogue>();
        (void)(*catalogue)->count(); // the entry table, from file names only
    };
    return {
        name,
        [=] {
            fresh();
            names->clear();
            for (int i = 0; i < (*catalogue)->count(); ++i)
                names->append((*catalogue)->name(i));
            require(!names->isEmpty(), name, QStringLiteral("the catalogue is empty"));
            if (warm) {
                for (const QString &picture : *names)
                    (void)(*catalogue)->pictureByName(picture, size, size);
            }
        },
        [=] { return int(names->size()); },
        [=](int) {
            if (!warm)
                fresh();
        },
        [=](int i) { *last = (*catalogue)->pictureByName((*names)[i], size, size); },
        [=](int i) {
            require(!last->isNull() && last->size() == QSize(size, size), name,
                    QStringLiteral("no %1 x %1 picture for ").arg(size) + (*names)[i]);
        },
        [=](int i) { return (*names)[i]; },
    };
}

// The steps of a start, each measured alone on a folder of its own.
struct StartState
{
    QTemporaryDir dir;
    std::unique_ptr<velmora::DocumentStore> store;
    std::unique_ptr<velmora::Startup> startup;
    std::unique_ptr<velmora::TMain> window;

    QString xmlDir() const { return dir.path() + QStringLiteral("/XMLS/"); }
    velmora::StartOptions options(bool unpack) const { return {dir.path(), unpack, false}; }
    void dropWindow()
    {
        window.reset();
        settle();
    }
    // The data steps on their worker while the window is built, as a start does.
    void startedWindow(bool unpack)
    {
        dropWindow();
        startup = std::make_unique<velmora::Startup>(options(unpack));
        window = std::make_unique<velmora::TMain>();
    }
    void createdWindow()
    {
        startedWindow(false);
        if (window->FormCreate(*startup))
            fail(QStringLiteral("FormCreate failed"));
    }
    bool showsFirstItem() const
    {
        const auto *view = window->findChild<QTreeWidget *>(QStringLiteral("ItemView"));
        const auto *name = window->findChild<QLabel *>(QStringLiteral("ItemName"));
        return view && view->topLevelItemCount() > 0 && name && !name->text().isEmpty();
    }
};

std::vector<Operation> startOperations()
{
    auto s = std::make_shared<StartState>();
    const auto unpacked = [s] {
        if (!velmora::unpackData(s->dir.path()))
            fail(QStringLiteral("the data package did not unpack"));
    };
    const auto one = [] { return 1; };
    const auto none = [](int) {};
    const auto start = [](int) { return QStringLiteral("start"); };
    return {
        {"Start/unpack", [] {}, one, none, [s](int) { (void)velmora::unpackData(s->dir.path()); },
         [s](int) {
             require(QFile::exists(s->xmlDir() + QStringLiteral("CultureItems.xml")), "Start/unpack",
                     QStringLiteral("nothing unpacked"));
         },
         start},
        {"Start/load-documents", unpacked, one, [s](int) { s->store.reset(); },
         [s](int) {
             s->store = std::make_unique<velmora::DocumentStore>();
             if (s->store->load(s->xmlDir()))
                 fail(QStringLiteral("the documents did not load"));
         },
         [s](int) { require(bool(s->store->itemListRoot()), "Start/load-documents", QStringLiteral("no item list")); },
         start},
        {"Start/build-window", unpacked, one, [s](int) { s->dropWindow(); },
         [s](int) { s->window = std::make_unique<velmora::TMain>(); },
         [s](int) { require(bool(s->window), "Start/build-window", QStringLiteral("no window")); }, start},
        {"Start/FormCreate", unpacked, one, [s](int) { s->startedWindow(false); },
         [s](int) {
             if (s->window->FormCreate(*s->startup))
                 fail(QStringLiteral("FormCreate failed"));
         },
         none, start},
        // show() runs FormShow from the first show event, with the window's
        // native side and layout; FormShow needs a visible window for its focus.
        {"Start/show+FormShow", unpacked, one, [s](int) { s->createdWindow(); }, [s](int) { s->window->show(); },
         [s](int) { require(s->showsFirstItem(), "Start/show+FormShow", QStringLiteral("no first item")); }, start},
        {"Start/whole+first-paint", [] {}, one, [s](int) { s->dropWindow(); },
         [s](int) {
             s->startedWindow(true);
             if (s->window->FormCreate(*s->startup))
                 fail(QStringLiteral("FormCreate failed"));
             s->window->show();
             settle();
         },
         [s](int) { require(s->showsFirstItem(), "Start/whole+first-paint", QStringLiteral("no first item")); }, start},
    };
}

std::vector<Operation> allOperations()
{
    std::vector<Operation> ops = startOperations();
    ops.push_back(allocationClick());
    ops.push_back(listClick(
        "ItemViewClick/every-item", "ItemView", [](velmora::TMain &main, const QString &) { main.ItemViewClick(); },
        &velmora::Selection::itemGuid));
    ops.push_back(listClick(
        "ItemSetsViewClick/every-set", "ItemSetsView",
        [](velmora::TMain &main, const QString &set) { main.ItemSetsViewClick(set); }, &velmora::Selection::setGuid));
    ops.push_back(search("SearchBoxChange/a", QStringLiteral("a"), true));
    ops.push_back(search("SearchBoxChange/no-match", QStringLiteral("qqxzqqxz"), false));
    ops.push_back(fillZooItems());
    ops.push_back(pictureByName("PictureByName/48/cold", 48, false));
    ops.push_back(pictureByName("PictureByName/48/warm", 48, true));
    ops.push_back(pictureByName("PictureByName/128/cold", 128, false));
    ops.push_back(pictureByName("PictureByName/128/warm", 128, true));
    return ops;
}

// --- Google Benchmark: time per operation, instances taken in turn ---

// One unmeasured run of every instance: what Google Benchmark times is the
// steady state (pictures decoded); first runs are measured by --worst and callgrind.
void warmUp(const Operation &op, int count)
{
    for (int i = 0; i < count; ++i) {
        op.prepare(i);
        op.run(i);
        op.verify(i);
    }
}

void registerBenchmarks(std::vector<Operation> &ops)
{
    for (Operation &op : ops) {
        benchmark::RegisterBenchmark(op.name,
                                     [&op](benchmark::State &state) {
                                         op.setUp();
                                         const int count = op.instances();
                                         warmUp(op, count);
                                         int i = 0;
                                         op.prepare(i);
                                         for (auto _ : state) {
                                             op.run(i);
                                             state.PauseTiming();
                                             op.verify(i);
                                             i = (i + 1) % count;
                                             op.prepare(i);
                                             state.ResumeTiming();
                                         }
                                         state.counters["instances"] = count;
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

// --- callgrind: instruction counts of the measured functions only ---

#if defined(__clang__)
#define VELMORA_MEASURED __attribute__((noinline))
#else
#define VELMORA_MEASURED __attribute__((noipa)) // also keeps the two from being merged
#endif

} // namespace

// Named without C++ mangling so that bench.sh can hand them to callgrind's
// --toggle-collect and find them in callgrind_annotate's output.
extern "C" VELMORA_MEASURED void velmora_measured_first_pass(const Operation *op, int instance)
{
    op->run(instance);
}
extern "C" VELMORA_MEASURED void velmora_measured_later_pass(const Operation *op, int instance)
{
    op->run(instance);
}

namespace {

const Operation *findOperation(const std::vector<Operation> &ops, const QString &name)
{
    for (const Operation &op : ops) {
        if (name == QLatin1String(op.name))
            return &op;
    }
    fail(QStringLiteral("no operation named ") + name);
}

int measureForCallgrind(const Operation &op, int passes)
{
    op.setUp();
    const int count = op.instances();
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < count; ++i) {
            op.prepare(i);
            if (pass == 0)
                velmora_measured_first_pass(&op, i);
            else
                velmora_measured_later_pass(&op, i);
            op.verify(i);
        }
    }
    std::printf("operation\t%s\tinstances\t%d\tpasses\t%d\n", op.name, count, passes);
    return 0;
}

// --- the slowest instance: first run and best of several runs ---

struct Slowest
{
    double us = -1;
    QString label;
    void consider(double candidate, const QString &what)
    {
        if (candidate > us) {
            us = candidate;
            label = what;
        }
    }
};

double timedRun(const Operation &op, int instance)
{
    op.prepare(instance);
    QElapsedTimer timer;
    timer.start();
    op.run(instance);
    const double us = double(timer.nsecsElapsed()) / 1e3;
    op.verify(instance);
    return us;
}

// Per instance the first run in a fresh set-up (the best of FreshStarts such
// set-ups, so that one disturbance by other work does not count) and the best
// of Repeats runs right after; printed are the slowest instance of each.
void reportSlowest(const Operation &op)
{
    constexpr int FreshStarts = 3;
    constexpr int Repeats = 5;
    std::vector<double> first;
    for (int start = 0; start < FreshStarts; ++start) {
        op.setUp();
        first.resize(size_t(op.instances()), std::numeric_limits<double>::max());
        for (int i = 0; i < int(first.size()); ++i)
            first[size_t(i)] = std::min(first[size_t(i)], timedRun(op, i));
    }
    Slowest firstRun;
    Slowest bestRun;
    double bestSum = 0;
    for (int i = 0; i < int(first.size()); ++i) {
        double best = std::numeric_limits<double>::max();
        for (int r = 0; r < Repeats; ++r)
            best = std::min(best, timedRun(op, i));
        bestSum += best;
        bestRun.consider(best, op.label(i));
        firstRun.consider(first[size_t(i)], op.label(i));
    }
    std::printf("%s\t%d\t%.1f\t%.1f\t%s\t%.1f\t%s\n", op.name, int(first.size()), bestSum / double(first.size()),
                bestRun.us, qPrintable(bestRun.label), firstRun.us, qPrintable(firstRun.label));
    std::fflush(stdout);
}

void reportSlowestOf(const std::vector<Operation> &ops, const QString &only)
{
    std::printf("operation\tinstances\tmean_best_us\tslowest_best_us\tslowest_best\tslowest_first_us\tslowest_first\n");
    for (const Operation &op : ops) {
        if (only.isEmpty() || only == QLatin1String(op.name))
            reportSlowest(op);
    }
}

// The value of "--name=value", an empty value for a bare "--name", nothing when absent.
std::optional<QString> option(int argc, char **argv, const char *name)
{
    const QByteArray prefix = QByteArray(name) + '=';
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == name || arg.startsWith(prefix))
            return QString::fromLocal8Bit(arg.mid(prefix.size()));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    // The benchmarks run without a display; a platform given by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::UserMessages::setHandler([](const velmora::UserMessages::Message &m) {
        fail(QStringLiteral("message box \"") + m.caption + QStringLiteral("\": ") + m.text);
    });
    std::vector<Operation> ops = allOperations();

    if (option(argc, argv, "--list")) {
        for (const Operation &op : ops)
            std::printf("%s\n", op.name);
        return 0;
    }
    if (const std::optional<QString> name = option(argc, argv, "--op")) {
        const int passes = option(argc, argv, "--passes").value_or(QStringLiteral("2")).toInt();
        return measureForCallgrind(*findOperation(ops, *name), std::max(passes, 1));
    }
    if (const std::optional<QString> only = option(argc, argv, "--worst")) {
        reportSlowestOf(ops, *only);
        return 0;
    }

    registerBenchmarks(ops);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
