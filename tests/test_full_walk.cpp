// Clicks through every allocation, item, set, piece and search of the shipped
// data and checks after each step that both detail panels are laid out soundly.
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using testing::ShippedData;
using testing::Window;
using velmora::DocumentStore;

namespace {

// The first control of each row in the order the rows are stacked.
const char *const ItemRowOrder[] = {"EffectedItemAttractivenessLabel", "ItemSetNameLabel", "TradePriceLabel",
                                    "ExpeditionAttributesLabel",       "LateinLabel",      "InfoDescription"};
const char *const SetRowOrder[] = {"EffectedTargets",
                                   "AttractivenessSetLabel",
                                   "ProductivityLabel",
                                   "MaintenanceLabel",
                                   "WorkforceAmountLabel",
                                   "ResidenceTaxUpgradeLabel",
                                   "WorkforceModifierLabel",
                                   "AddHappinessLabel",
                                   "IncidentIllnessIncreaseLabel",
                                   "IgnoreDamageFactorLabel",
                                   "ForwardSpeedLabel",
                                   "ShipMaintenanceLabel",
                                   "PassiveTradeLabel",
                                   "ModerateAddedFertility",
                                   "ColonyAddedFertility",
                                   "DivBellObjectStr",
                                   "DivBellText",
                                   "DivBellRarity",
                                   "DivBellScrapValueText",
                                   "GoodConsumptionLabel",
                                   "VisitorHarbourUpgradeLabel",
                                   "ResolverUnitMovementSpeedLabel",
                                   "ResolverUnitCountLabel",
                                   "ShipAttackerDamageFactorLabel",
                                   "ShipHitpointDamageFactorLabel",
                                   "EffectedSetAttractivenessLabel",
                                   "BaseDamageLabel",
                                   "MaxHitpointsLabel",
                                   "Delimiter7",
                                   "InfoSetDescription"};

// Value labels are the right-aligned ones at the end of a line.
bool isValueLabel(const QLabel *label)
{
    return (label->alignment() & Qt::AlignRight) && label->pixmap().isNull();
}

// The headers of both panels are fixed by the form and drawn as designed.
const QStringList HeaderControls{"ItemPicture", "AllocationPic1", "ItemName",
                                 "SetPicture",  "AllocationPic2", "SetName"};

// Controls on one line share their top; anything else must not overlap.
QString overlapIn(const QWidget *panel)
{
    QList<QWidget *> shown;
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(panel) && !HeaderControls.contains(child->objectName()))
            shown << child;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry();
            const QRect b = shown[j]->geometry();
            if (a.intersects(b) && a.top() != b.top() && !a.contains(b) && !b.contains(a))
                return shown[i]->objectName() + QStringLiteral(" overlaps ") + shown[j]->objectName();
        }
    }
    return {};
}

// A label whose text needs more room than the label has is cut on screen: a
// wrapped one below its last line, any other one at its right edge or where
// its letters reach below the label. A text cut with "…" on purpose shows
// whole as the label's tooltip.
bool isClipped(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return false;
    if (text.endsWith(QStringLiteral("…")) && label->toolTip().startsWith(text.chopped(1)))
        return false;
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const QFontMetrics metrics = label->fontMetrics();
    return metrics.horizontalAdvance(text) > label->contentsRect().width()
           || metrics.tightBoundingRect(text).height() > label->contentsRect().height();
}

QString clippedLabelIn(const QWidget *panel)
{
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->isVisibleTo(panel) && isClipped(label))
            return label->objectName() + QStringLiteral(" cuts its text \"") + label->text() + QLatin1Char('"');
    }
    return {};
}

QString panelFault(const QWidget *panel, const char *const *order, size_t count)
{
    if (!panel->isVisible())
        return {};
    const QString overlap = overlapIn(panel);
    if (!overlap.isEmpty())
        return overlap;
    const QString clipped = clippedLabelIn(panel);
    if (!clipped.isEmpty())
        return clipped;
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(panel))
            continue;
        if (!panel->rect().contains(child->geometry()))
            return child->objectName() + QStringLiteral(" lies outside its panel");
        const auto *label = qobject_cast<QLabel *>(child);
        if (label && isValueLabel(label) && label->text().trimmed().isEmpty())
            return child->objectName() + QStringLiteral(" is shown empty");
    }
    int lastTop = -1;
    for (size_t i = 0; i < count; ++i) {
        const QWidget *row = panel->findChild<QWidget *>(QString::fromLatin1(order[i]));
        if (!row || !row->isVisibleTo(panel))
            continue;
        if (row->y() < lastTop)
            return row->objectName() + QStringLiteral(" stands above an earlier row");
        lastTop = row->y();
    }
    return {};
}
} // namespace

class TestFullWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_window = std::make_unique<Window>(ShippedData);
        QVERIFY(m_window->main);
    }

    void everyItemOfEveryAllocation()
    {
        Window &w = *m_window;
        for (int allocation = 0; allocation < 4; ++allocation) {
            w.clickRow("AllocationView", allocation);
            checkPanels(QStringLiteral("allocation"));
            QTreeWidget *items = w.list("ItemView");
            for (int row = 0; row < items->topLevelItemCount(); ++row) {
                items->scrollToItem(items->topLevelItem(row));
                w.clickRow("ItemView", row);
                QCOMPARE(w.main->selection().itemGuid, items->topLevelItem(row)->text(0));
                checkPanels(items->topLevelItem(row)->text(0));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void everySetAndEveryPiece()
    {
        Window &w = *m_window;
        int pieces = 0;
        for (int allocation = 0; allocation < 3; ++allocation) {
            w.clickRow("AllocationView", allocation);
            QTreeWidget *sets = w.list("ItemSetsView");
            for (int row = 0; row < sets->topLevelItemCount(); ++row) {
                sets->scrollToItem(sets->topLevelItem(row));
                w.clickRow("ItemSetsView", row);
                const QString set = sets->topLevelItem(row)->text(0);
                checkPanels(set);
                if (QTest::currentTestFailed())
                    return;
                for (const QString &prefix : {QStringLiteral("Set1Pic"), QStringLiteral("Set2Pic")}) {
                    for (int number = 1; number <= 6; ++number) {
                        const QString slot = prefix + QString::number(number);
                        const QString guid = w.pieceIn(slot);
                        if (guid.isEmpty())
                            continue;
                        QWidget *piece = w.control("PanelPicture")->findChild<QWidget *>(slot);
                        QTest::mouseClick(piece, Qt::LeftButton, {}, piece->rect().center());
                        QCOMPARE(w.main->selection().itemGuid, guid);
                        QCOMPARE(w.text("SetName"), w.main->documents().textLookup(set));
                        checkPanels(guid);
                        if (QTest::currentTestFailed())
                            return;
                        ++pieces;
                    }
                }
            }
        }
        QCOMPARE(pieces, 204);
    }

    void searchEveryNameAndLetter()
    {
        Window &w = *m_window;
        auto *box = w.control<QLineEdit>("SearchBox");
        QTest::mouseClick(box, Qt::LeftButton);
        QStringList texts;
        for (const pugi::xpath_node &item : DocumentStore::select(w.main->documents().itemListRoot(), "Item"))
            texts << DocumentStore::attribute(item.node(), velmora::ItemAttr::Name);
        for (char letter = 'a'; letter <= 'z'; ++letter)
            texts << QString(QLatin1Char(letter));
        for (const QString &text : std::as_const(texts)) {
            box->setText(text);
            // A whole name always finds its item; a single letter may find nothing.
            const bool found = w.column("ItemView", 1).join(QLatin1Char('\n')).contains(text, Qt::CaseInsensitive);
            QVERIFY2(found || (text.size() == 1 && w.list("ItemView")->topLevelItemCount() == 0), qPrintable(text));
            checkPanels(text);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    void checkPanels(const QString &step)
    {
        Window &w = *m_window;
        const QString itemFault = panelFault(w.control("PanelItem"), ItemRowOrder, std::size(ItemRowOrder));
        QVERIFY2(itemFault.isEmpty(), qPrintable(step + QStringLiteral(": ") + itemFault));
        const QString setFault = panelFault(w.control("PanelSet"), SetRowOrder, std::size(SetRowOrder));
        QVERIFY2(setFault.isEmpty(), qPrintable(step + QStringLiteral(": ") + setFault));
        const QString boardFault = clippedLabelIn(w.control("PanelPicture"));
        QVERIFY2(boardFault.isEmpty(), qPrintable(step + QStringLiteral(": ") + boardFault));
    }

    std::unique_ptr<Window> m_window;
};

QTEST_MAIN(TestFullWalk)
#include "test_full_walk.moc"
