// Pictures on a screen with more pixels per point: CTest runs this suite at a
// scale factor of 2, where a picture made for 1 would be drawn blurred.
#include "browse/Browser.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QPainter>

using testing::ShippedData;
using testing::Window;

class TestPixelDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_window = std::make_unique<Window>(ShippedData);
        QVERIFY(m_window->main);
        QVERIFY2(m_window->main->devicePixelRatioF() > 1.0, "the suite runs at a scale factor above 1");
    }

    // A list row's picture is drawn from the stored picture at the screen's
    // pixels, not from one made at 48 pixels and enlarged, and a selected
    // row's picture is drawn as it is, not tinted with the selection colour.
    void listPicturesUseTheScreensPixels_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        const struct
        {
            const char *list;
            int row;
        } rows[] = {{"ItemView", 0},       {"ItemSetsView", 0},   {"AllocationView", 0},
                    {"AllocationView", 1}, {"AllocationView", 2}, {"AllocationView", 3}};
        for (const auto &row : rows) {
            QTest::addRow("%s %d", row.list, row.row) << QString::fromLatin1(row.list) << row.row << false;
            QTest::addRow("%s %d selected", row.list, row.row) << QString::fromLatin1(row.list) << row.row << true;
        }
    }
    void listPicturesUseTheScreensPixels()
    {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(bool, selected);
        QTreeWidget *view = m_window->list(list.toLatin1().constData());
        const qreal ratio = view->devicePixelRatioF();
        const QIcon icon = view->topLevelItem(row)->icon(0);
        QPixmap canvas(QSize(48, 48) * ratio);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            icon.paint(&painter, QRect(0, 0, 48, 48), Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
        }
        const QImage expected =
            m_window->main->pictures().pictureByName(pictureName(view, row), 48, 48, ratio).toImage();
        QCOMPARE(expected.size(), QSize(48, 48) * ratio);
        QCOMPARE(canvas.toImage().convertToFormat(expected.format()), expected);
    }

    // Every catalogue picture of the panels and the board holds the screen's
    // pixels and still takes the place the form gives it.
    void panelPicturesUseTheScreensPixels()
    {
        Window &w = *m_window;
        w.clickRow("ItemSetsView", 0);
        const qreal ratio = w.main->devicePixelRatioF();
        for (const char *name : {"ItemPicture", "AllocationPic1", "SetPicture", "AllocationPic2", "ItemSetNameImage"}) {
            const QLabel *label = w.control<QLabel>(name);
            QVERIFY2(label && !label->pixmap().isNull(), name);
            QCOMPARE(label->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(label->pixmap().size(), label->pixmap().deviceIndependentSize().toSize() * ratio);
        }
    }

private:
    // The catalogue picture a row shows: an item's or a set's from the index,
    // a place's by its keyword.
    QString pictureName(const QTreeWidget *view, int row) const
    {
        const velmora::Catalogue &catalogue = m_window->main->catalogue();
        const QString caption = view->topLevelItem(row)->text(0);
        if (view == m_window->list("ItemView"))
            return catalogue.item(caption).picture;
        if (view == m_window->list("ItemSetsView")) {
            for (const velmora::ItemSet &set : catalogue.setsOfAllocation(m_window->main->selection().allocation)) {
                if (set.guid == caption)
                    return set.icon;
            }
            return {};
        }
        return velmora::Browser::allocationKeyword(row);
    }

    std::unique_ptr<Window> m_window;
};

QTEST_MAIN(TestPixelDensity)
#include "test_pixel_density.moc"
