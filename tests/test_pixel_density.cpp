// Pictures on a screen with more pixels per point: CTest runs this suite at a
// scale factor of 2, where a picture made for 1 would be drawn blurred.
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
    // pixels, not from one made at 48 pixels and enlarged.
    void listPicturesUseTheScreensPixels()
    {
        QTreeWidget *items = m_window->list("ItemView");
        const qreal ratio = items->devicePixelRatioF();
        const QIcon icon = items->topLevelItem(0)->icon(0);
        QPixmap canvas(QSize(48, 48) * ratio);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            icon.paint(&painter, QRect(0, 0, 48, 48));
        }
        velmora::PictureCatalogue &pictures = m_window->main->pictures();
        const QString name = velmora::DocumentStore::attribute(
            m_window->main->documents().ItemEntry(items->topLevelItem(0)->text(0)), velmora::ItemAttr::PNG);
        const QImage expected = pictures.PictureByName(name, 48, 48, ratio).toImage();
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
    std::unique_ptr<Window> m_window;
};

QTEST_MAIN(TestPixelDensity)
#include "test_pixel_density.moc"
