/*
 * Opens the main window on fixture data and compares its layout, texts, fonts, lists and About box
 * with fixed expectations. Most cases share the window that initTestCase builds, so they must
 * leave it open and its contents unchanged. Cases that close a window create a second one, and the
 * failed start calls FormCreate on a bare TMain to see the exit code and the message. The About
 * box is reached through the shared window for opening and reading, and built directly on small
 * resource folders for the order of its files.
 */
#include "app/AboutBox.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

using testing::Window;

namespace {
const QString StoreFixture = QStringLiteral(VELMORA_TEST_DATA "/store");
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Has to be read before the window exists: building the window replaces the application's
        // font, and windowLook compares against the earlier one.
        m_desktopFont = QApplication::font();
        m_window = std::make_unique<Window>(StoreFixture);
        QVERIFY(m_window->main);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("bounds"); // an empty size: only the place is fixed
        // The name serves as row title and as object name to search for, so a failing row names
        // its control.
        const auto row = [](const char *name, const char *kind, QRect bounds) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << bounds;
        };
        // A size of 0 by 0 marks a label whose extent follows its text and font; only its top left
        // corner is compared.
        row("Label4", "QLabel", {13, 8, 0, 0});
        row("AllocationView", "QTreeWidget", {9, 34, 273, 212});
        row("Label5", "QLabel", {8, 246, 0, 0});
        row("ItemSetsView", "QTreeWidget", {9, 276, 273, 444});
        row("SearchBox", "QLineEdit", {288, 34, 242, 28});
        row("MainAllocationImage", "QLabel", {344, 79, 128, 128});
        row("SetDekoImage", "QLabel", {288, 223, 243, 452});
        // Same rectangle as SetDekoImage: the two controls lie on top of each other, so moving one
        // means moving both.
        row("PanelPicture", "velmora::PieceBoard", {288, 223, 243, 452});
        row("Version", "QLabel", {432, 703, 99, 17});
        row("quillfern", "QLabel", {41, 727, 200, 24});
        row("Label1", "QLabel", {541, 8, 0, 0});
        row("ItemView", "QTreeWidget", {537, 34, 321, 687});
        row("Label2", "QLabel", {871, 8, 0, 0});
        row("Shape1AbdeckungItem", "QFrame", {864, 34, 321, 687});
        // Shares its corner with Shape1AbdeckungItem but is one pixel narrower and one pixel
        // taller, so the two sizes are not interchangeable.
        row("PanelItem", "velmora::ItemPanel", {864, 34, 320, 688});
        row("Label3", "QLabel", {1194, 8, 0, 0});
        row("Shape2AbdeckungSet", "QFrame", {1191, 34, 320, 686});
        row("PanelSet", "velmora::SetPanel", {1191, 34, 318, 686});
        row("CloseBtn", "QPushButton", {1191, 726, 320, 35});
        row("Set1Pic1GUID", "QLabel", {746, 203, 0, 0});
        row("Set2Pic6GUID", "QLabel", {746, 409, 0, 0});
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, bounds);
        // The search goes by object name, which makes these names part of what the tests rely on;
        // renaming a control in the window breaks its row.
        QWidget *control = m_window->main->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // A direct child of the window is required, because pos() is relative to the parent and
        // the expected places are window coordinates.
        QCOMPARE(control->parentWidget(), m_window->main.get());
        // inherits compares class names as the meta-object holds them, so types in a namespace are
        // written in full, and a subclass of the expected type passes too.
        QVERIFY(control->inherits(kind.toLatin1().constData()));
        QCOMPARE(control->pos(), bounds.topLeft());
        if (!bounds.size().isEmpty())
            QCOMPARE(control->size(), bounds.size());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1"
                                << "Items";
        QTest::newRow("Label2") << "Label2"
                                << "Item Informationen";
        QTest::newRow("Label3") << "Label3"
                                << "Set Informationen";
        QTest::newRow("Label4") << "Label4"
                                << "Position";
        QTest::newRow("Label5") << "Label5"
                                << "Sets";
        QTest::newRow("Version") << "Version"
                                 << "7.0.0.0";
        // The label still shows its initial text, so a case that runs earlier on the shared window
        // must not change it.
        QTest::newRow("GUID holder") << "Set1Pic2GUID"
                                     << "GUID";
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(m_window->text(name.toLatin1().constData()), text);
    }

    void windowLook()
    {
        velmora::TMain *main = m_window->main.get();
        QCOMPARE(main->windowTitle(), QStringLiteral("Velmora Culture Item Sets"));
        QCOMPARE(main->size(), QSize(1521, 774));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QCOMPARE(main->palette().color(QPalette::Window), QColor(160, 160, 164));
        QCOMPARE(m_window->control<QLineEdit>("SearchBox")->placeholderText(), QStringLiteral("Suchen"));
        QCOMPARE(m_window->control<QPushButton>("CloseBtn")->text(), QStringLiteral("Beenden"));
        // The alignment may also carry a vertical flag, so the bit is tested instead of the whole
        // value.
        QVERIFY(m_window->control<QLabel>("Version")->alignment() & Qt::AlignRight);
        // The fonts really drawn: the Open Sans cuts the program carries.
        const QStringList drawnFamilies{QStringLiteral("Open Sans"), QStringLiteral("Open Sans Semibold")};
        // QFont only repeats what was requested; QFontInfo reports the font that was matched, so a
        // missing Open Sans shows up here as another family.
        const QFontInfo heading(m_window->control("Label1")->font());
        QCOMPARE(heading.pixelSize(), 15);
        QVERIFY2(drawnFamilies.contains(heading.family()), qPrintable(heading.family()));
        const QFontInfo window(main->font());
        QCOMPARE(window.pixelSize(), 13);
        QVERIFY2(drawnFamilies.contains(window.family()), qPrintable(window.family()));
        // The comparison covers the order as well: the sizes have to come in ascending order and
        // no further size may be present.
        QCOMPARE(main->windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QVERIFY(!main->windowIcon().pixmap(128, 128).toImage().isNull());
        // Every other window (message boxes, the About box, tooltips) takes
        // the application's font, which is the window's, not the desktop's.
        QVERIFY(QApplication::font() != m_desktopFont);
        QCOMPARE(QApplication::font().family(), main->font().family());
        QCOMPARE(QApplication::font().pixelSize(), main->font().pixelSize());
        // The box has no parent, so it cannot inherit the window's font and shows what the
        // application hands out. It is never opened.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Registrierung"), QStringLiteral("Text"));
        QCOMPARE(QFontInfo(box.font()).family(), window.family());
        // The Sets list's scroll bar is narrower than the toolkit's; both
        // lists' scroll bars keep the toolkit's dark arrows instead of the
        // lists' cream text colour.
        const QScrollBar *setsBar = m_window->list("ItemSetsView")->verticalScrollBar();
        const QScrollBar *itemsBar = m_window->list("ItemView")->verticalScrollBar();
        // The width is taken from the size hint, which does not depend on whether the bar is
        // currently visible.
        QCOMPARE(setsBar->sizeHint().width(), 12);
        QVERIFY(itemsBar->sizeHint().width() > 12);
        // QApplication::palette(bar) is the default for this widget class; a colour passed down
        // from the list would differ from it.
        for (const QScrollBar *bar : {setsBar, itemsBar})
            QCOMPARE(bar->palette().color(QPalette::ButtonText),
                     QApplication::palette(bar).color(QPalette::ButtonText));
    }

    // The toolkit's own texts are German like the rest of the window.
    void contextMenusAreGerman()
    {
        // The caller owns the menu that createStandardContextMenu returns, so the smart pointer
        // deletes it.
        std::unique_ptr<QMenu> menu(m_window->control<QLineEdit>("SearchBox")->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            // The mnemonic mark and the shortcut after the tab are cut off: "&Einfügen" followed
            // by a tab and "Ctrl+V" becomes "Einfügen".
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("Rückgängig")) && texts.contains(QStringLiteral("Einfügen")),
                 qPrintable(texts.join(QStringLiteral(", "))));
        QVERIFY2(!texts.contains(QStringLiteral("Undo")) && !texts.contains(QStringLiteral("Paste")),
                 qPrintable(texts.join(QStringLiteral(", "))));
    }

    // Tab skips the lists and the search box and reaches "Beenden", which the
    // space bar then presses.
    void tabReachesCloseButton()
    {
        // The case ends by closing the window, so the shared one cannot be used.
        Window window(StoreFixture);
        auto *close = window.control<QPushButton>("CloseBtn");
        window.list("AllocationView")->setFocus();
        // The key goes to whatever holds the focus, as a real key press would, and not to a fixed
        // widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
        // keyClick sends press and release; a push button fires on the release.
        QTest::keyClick(close, Qt::Key_Space);
        QVERIFY(!window.main->isVisible());
    }

    void listViews_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("AllocationView") << "AllocationView" << QList<int>{270};
        QTest::newRow("ItemView") << "ItemView" << QList<int>{52, 190, 50};
        // The third column exists but has no width, so its contents are not visible in the list.
        QTest::newRow("ItemSetsView") << "ItemSetsView" << QList<int>{52, 190, 0};
    }
    void listViews()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, widths);
        auto *view = m_window->main->findChild<QTreeWidget *>(name);
        QVERIFY(view);
        QVERIFY(view->isHeaderHidden());
        QCOMPARE(view->iconSize(), QSize(48, 48));
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Without the Tab bit the list is left out of the tab order, which tabReachesCloseButton
        // depends on.
        QVERIFY(!(view->focusPolicy() & Qt::TabFocus));
        // Checked before the loop, so that each index in it is valid for both the view and the
        // expected widths.
        QCOMPARE(view->columnCount(), widths.size());
        for (int column = 0; column < widths.size(); ++column)
            QCOMPARE(view->columnWidth(column), widths[column]);
    }

    void versionLabelInvitesAClick()
    {
        const QLabel *version = m_window->control<QLabel>("Version");
        QCOMPARE(version->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(version->toolTip(), QStringLiteral("Über dieses Programm, Lizenzen"));
    }

    // The About box lists every licence text the program carries and shows the
    // one chosen.
    void aboutBoxOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F1") << "F1";
        QTest::newRow("click on the version") << "click";
    }
    void aboutBoxOpens()
    {
        QFETCH(QString, how);
        velmora::TMain *main = m_window->main.get();
        main->activateWindow();
        // Key presses reach a shortcut only in the active window, and activation is asynchronous,
        // so the case waits for it.
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Both rows use the same window. A box left by the row before may still be a child, but it
        // has to be hidden, or the check for visibility below would prove nothing.
        if (auto *earlier = main->findChild<velmora::AboutBox *>())
            QVERIFY(!earlier->isVisible());
        if (how == QLatin1String("F1")) {
            QTest::keyClick(main, Qt::Key_F1);
        } else {
            QLabel *version = m_window->control<QLabel>("Version");
            QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
        }
        auto *box = main->findChild<velmora::AboutBox *>();
        QVERIFY(box);
        // Retries while events are processed, so the box need not be visible at once.
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Über Velmora Culture Item Sets"));
        // In the window's font, the program's name half as large again.
        const QFontInfo boxFont(box->findChild<QLabel *>(QStringLiteral("ProgramVersion"))->font());
        const QFontInfo nameFont(box->findChild<QLabel *>(QStringLiteral("ProgramName"))->font());
        QCOMPARE(boxFont.family(), QFontInfo(main->font()).family());
        // Integer arithmetic rounds down: 13 pixels give 39 / 2 = 19.
        QCOMPARE(nameFont.pixelSize(), boxFont.pixelSize() * 3 / 2);
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("ProgramName"))->text(),
                 QStringLiteral("Velmora Culture Item Sets"));
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("ProgramVersion"))->text(), QStringLiteral("Version 7.0.0.0"));
        QVERIFY(
            box->findChild<QLabel *>(QStringLiteral("ProgramLicence"))->text().contains(QStringLiteral("MIT-Lizenz")));

        auto *list = box->findChild<QListWidget *>(QStringLiteral("LicenceList"));
        auto *text = box->findChild<QTextBrowser *>(QStringLiteral("LicenceText"));
        QVERIFY(list && text);
        QVERIFY(text->isReadOnly());
        QStringList listed;
        for (int row = 0; row < list->count(); ++row)
            listed.append(list->item(row)->text());
        // The expected files are read from the resources at run time, so a licence added there is
        // demanded from the list without a change here.
        QStringList present = QDir(QStringLiteral(":/licences")).entryList(QDir::Files);
        QVERIFY(present.contains(QStringLiteral("LICENSE-Testfixture.txt")));
        QVERIFY(listed.contains(QStringLiteral("LICENSE")) && listed.contains(QStringLiteral("ATTRIBUTION.md")));
        // Equal counts together with the loop below prove that both hold the same names, with
        // nothing extra in the list.
        QCOMPARE(listed.size(), present.size());
        for (const QString &file : std::as_const(present))
            QVERIFY2(listed.contains(file), qPrintable(file));
        QCOMPARE(list->currentRow(), 0);
        // Runs backwards because row 0 is already current. Starting there would select nothing
        // new, whereas from the last row up the selection really changes at each step.
        for (int row = list->count() - 1; row >= 0; --row) {
            list->setCurrentRow(row);
            QFile file(QStringLiteral(":/licences/") + listed.at(row));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString content = QString::fromUtf8(file.readAll());
            if (listed.at(row).endsWith(QLatin1String(".md"))) {
                // Shown formatted: the first heading's words, without its marks.
                const QString heading = content.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('#')).trimmed();
                QVERIFY2(text->toPlainText().contains(heading), qPrintable(listed.at(row)));
            } else {
                // Plain texts must appear unaltered, apart from white space at either end.
                QCOMPARE(text->toPlainText().trimmed(), content.trimmed());
            }
        }
        // Hides the box again, so that the next row finds the state it asks for at its start.
        box->reject();
        QVERIFY(!box->isVisible());
    }

    void licenceOrder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("attribution and program licence first")
            << ":/about-fixture/full"
            << QStringList{"ATTRIBUTION.md", "LICENSE", "COPYRIGHT-Alpha.txt", "LICENSE-Zeta.txt"};
        // The leading files are optional; when they are absent, no empty entries take their place.
        QTest::newRow("only other licences")
            << ":/about-fixture/others" << QStringList{"COPYRIGHT-Alpha.txt", "LICENSE-Zeta.txt"};
        QTest::newRow("no licence texts") << ":/about-fixture/none" << QStringList{};
    }
    void licenceOrder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QCOMPARE(velmora::AboutBox::licenceFiles(folder), files);
        // Built without a parent and never shown, so the list and the first text have to be filled
        // by the constructor already.
        const velmora::AboutBox box(nullptr, folder);
        auto *list = box.findChild<QListWidget *>(QStringLiteral("LicenceList"));
        QCOMPARE(list->count(), files.size());
        const QString shown = box.findChild<QTextBrowser *>(QStringLiteral("LicenceText"))->toPlainText();
        // An empty list has no current item, so currentItem() may only be dereferenced in the
        // other branch.
        if (files.isEmpty())
            QCOMPARE(shown, QStringLiteral("Keine Lizenztexte gefunden."));
        else
            QCOMPARE(list->currentItem()->text(), files.first());
    }

    void closeButtonClosesWindow()
    {
        // A second window, because the click closes it and later cases still need the shared one.
        Window window(StoreFixture);
        QVERIFY(window.main->isVisible());
        QTest::mouseClick(window.control("CloseBtn"), Qt::LeftButton);
        QVERIFY(!window.main->isVisible());
    }

    void brokenDataEndsStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is missing
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("missing assets") << "CultureItems.xml" << QByteArray() << "CultureItems.xml";
        // The whole text is on one line, so the parser's position must be reported as "Zeile 1",
        // which is looked for further down.
        QTest::newRow("malformed text table")
            << "German.xml" << QByteArray("<TextExport><Texts></TextExport>") << "German.xml";
    }
    void brokenDataEndsStart()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, mentioned);
        // Declared before the guard, whose handler refers to it: locals are destroyed in reverse
        // order, so the list outlives the handler.
        QList<velmora::UserMessages::Message> messages;
        const velmora::UserMessages::ScopedHandler guard(
            [&messages](const velmora::UserMessages::Message &m) { messages.append(m); });
        QTemporaryDir dir;
        // The data lands in a subfolder XMLS of the temporary folder, hence the prefix in the path
        // below.
        QVERIFY(testing::installData(StoreFixture, dir));
        const QString path = dir.filePath(QStringLiteral("XMLS/") + file);
        QFile::remove(path);
        if (!content.isEmpty()) {
            // The block closes the file before the start reads it.
            QFile spoiled(path);
            QVERIFY(spoiled.open(QIODevice::WriteOnly));
            spoiled.write(content);
        }
        velmora::Startup startup(velmora::StartOptions{dir.path(), false, false});
        velmora::TMain main;
        // FormCreate is called directly so that its result can be examined; startup is declared
        // before the window and therefore outlives it.
        const std::optional<int> exitCode = main.FormCreate(startup);
        QCOMPARE(exitCode, std::optional<int>(1));
        // Exactly one message is allowed. The check also guards the calls of first() below, which
        // need a list that is not empty.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().icon, velmora::UserMessages::Icon::Error);
        QVERIFY2(messages.first().text.contains(mentioned), qPrintable(messages.first().text));
        QVERIFY(!main.isVisible());
        // A missing file has no position to report, so the line number is expected only for
        // malformed content.
        if (!content.isEmpty())
            QVERIFY2(messages.first().text.contains(QStringLiteral("Zeile 1")), qPrintable(messages.first().text));
        // The folder as the system spells it.
        QVERIFY2(messages.first().text.endsWith(QStringLiteral("Ordner: ")
                                                + QDir::toNativeSeparators(dir.path() + QStringLiteral("/XMLS/"))),
                 qPrintable(messages.first().text));
    }

private:
    // Holds the application's font from before the window was built, for comparison only.
    QFont m_desktopFont;
    // A pointer, because the window must be created in initTestCase after the font has been read
    // and not together with the test object.
    std::unique_ptr<Window> m_window;
};

// Widgets need a full QApplication, which this macro creates before the test object and destroys
// after it, so the shared window is gone by then.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
