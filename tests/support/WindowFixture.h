#pragma once

#include "app/Main.h"
#include "data/DocumentStore.h"
#include "platform/UserMessages.h"
#include "set/PieceBoard.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace testing {

// The data files the program ships.
inline const QString ShippedData = QStringLiteral(VELMORA_SOURCE_DIR "/assets/data/XMLS");

// Copies a folder of data files into <dir>/XMLS, as an unpacked start would find them.
inline bool installData(const QString &from, const QTemporaryDir &dir)
{
    const QString to = dir.filePath(QStringLiteral("XMLS"));
    if (!QDir().mkpath(to))
        return false;
    for (const QString &file : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + QLatin1Char('/') + file, to + QLatin1Char('/') + file))
            return false;
    }
    return true;
}

// A started and shown main window on a copy of the given data, without
// unpacking the packaged data or taking the single-instance lock.
struct Window
{
    QTemporaryDir dir;
    QList<velmora::UserMessages::Message> messages;
    velmora::UserMessages::ScopedHandler messageGuard{
        [this](const velmora::UserMessages::Message &m) { messages.append(m); }};
    std::unique_ptr<velmora::TMain> main;

    explicit Window(const QString &dataFolder)
    {
        if (!installData(dataFolder, dir))
            return;
        velmora::Startup startup(velmora::StartOptions{dir.path(), false, false});
        main = std::make_unique<velmora::TMain>();
        if (main->FormCreate(startup)) {
            main.reset();
            return;
        }
        main->show();
        main->activateWindow();
        (void)QTest::qWaitForWindowActive(main.get());
    }

    // The control of that name; a missing one fails the running test.
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = main->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            QTest::qFail(qPrintable(QStringLiteral("the window has no control named ") + QLatin1String(name)), __FILE__,
                         __LINE__);
        return found;
    }
    QTreeWidget *list(const char *name) const { return control<QTreeWidget>(name); }
    velmora::PieceBoard *board() const { return control<velmora::PieceBoard>("PanelPicture"); }
    // The GUID of the item in a slot of the board, such as "Set2Pic5".
    QString pieceIn(const QString &slot) const { return board()->pieceIn(slot); }

    // Clicks a row where a user would click it.
    void clickRow(const char *listName, int row) const
    {
        QTreeWidget *view = list(listName);
        view->scrollToItem(view->topLevelItem(row));
        const QRect rect = view->visualItemRect(view->topLevelItem(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList column(const char *listName, int column) const
    {
        QStringList texts;
        QTreeWidget *view = list(listName);
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            texts << view->topLevelItem(row)->text(column);
        return texts;
    }
    int selectedRow(const char *listName) const
    {
        QTreeWidget *view = list(listName);
        const QList<QTreeWidgetItem *> selected = view->selectedItems();
        return selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.first());
    }
    QString text(const char *labelName) const;

    // Types into a widget key by key; letters outside ASCII arrive as text.
    static void type(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
};

} // namespace testing

#include <QLabel>
inline QString testing::Window::text(const char *labelName) const
{
    const QLabel *label = control<QLabel>(labelName);
    return label ? label->text() : QStringLiteral("<no label>");
}
