// The goods consumption row: which needs a buff supplies fully (a bonus) or
// reduces (a malus), and by how many percent.
#include "set/SetPanel.h"

#include "common/Rows.h"
#include "common/ThemedExhibition.h"
#include "data/Catalogue.h"
#include "ui_SetPanel.h"

#include <algorithm>

namespace velmora {

namespace {

const int FullSupply = 100; // an amount of this size or more supplies the need completely

} // namespace

void SetPanel::showGoodConsumptionRow()
{
    const QList<Element> items = m_buff.findAll(Field::GoodConsumptionNeeds);
    // Without any need there is nothing to name; such an element shows no row.
    if (items.isEmpty())
        return;

    QStringList needs;
    QString amount; // only the last need's amount is shown
    for (const Element &item : items) {
        needs << m_catalogue->text(item.textOf(Field::ProvidedNeed));
        amount = item.textOf(Field::AmountInPercent);
    }
    QString names = needs.join(QStringLiteral(", "));
    if (items.size() > 1)
        names = joinWithUnd(names, NeedNameCut);

    // An amount that is not a whole number counts as a reduction and is shown as it is.
    bool whole = false;
    const qlonglong percent = amount.toLongLong(&whole, 10);
    const bool fullSupply = whole && (percent >= FullSupply || percent <= -FullSupply);
    if (fullSupply) {
        ui->GoodConsumptionText->setText(QStringLiteral("Einwohner sind versorgt mit ") + names);
        ui->GoodConsumptionLabel->setText(QStringLiteral("Bedürfniss Bonus"));
        ui->GoodConsumption->hide();
    } else if (amount.isEmpty()) {
        // A need without an amount still names what is reduced, without a
        // bare "%" where the number would stand.
        ui->GoodConsumptionText->setText(QStringLiteral("Einwohner verbrauchen weniger ") + names);
        ui->GoodConsumptionLabel->setText(QStringLiteral("Bedürfniss Malus"));
        ui->GoodConsumption->hide();
    } else {
        ui->GoodConsumptionText->setText(QStringLiteral("Einwohner verbrauchen ") + amount
                                         + QStringLiteral("% weniger ") + names);
        ui->GoodConsumptionLabel->setText(QStringLiteral("Bedürfniss Malus"));
        ui->GoodConsumption->show();
    }
    ui->GoodConsumption->setText(amount + QLatin1Char('%'));
    fitWrapped(ui->GoodConsumptionText, RowStack::WrapWidth);
    ui->GoodConsumptionText->show();
    ui->GoodConsumptionLabel->show();
    ui->GoodConsumptionImage->show();

    const int top = m_rows.top();
    for (QLabel *control : {ui->GoodConsumptionLabel, ui->GoodConsumptionImage, ui->GoodConsumption})
        moveToTop(control, top);
    moveToTop(ui->GoodConsumptionText, top + RowStack::LineStep);
    m_rows.continueBelow(ui->GoodConsumptionText, RowStack::SentenceGap);
}

} // namespace velmora
