// The goods consumption row: which needs a buff supplies fully (a bonus) or
// reduces (a malus), and by how many percent.
#include "set/SetPanel.h"

#include "data/DocumentStore.h"
#include "data/ViewState.h"
#include "item/Rows.h"
#include "item/ThemedExhibition.h"
#include "ui_SetPanel.h"

#include <algorithm>

using velmora::DocumentStore;

namespace {

const int LineStep = 26;
const int SentenceWidth = 220;
const int SentenceGap = 6;
const int FullSupply = 100; // an amount of this size or more supplies the need completely

// "A, B, C" becomes "A, B und C". The split is made at the last comma before
// the list's last two characters, so a comma inside the last name is taken for
// the separator; the last name is cut after 39 characters.
QString joinNeedNames(const QString &names)
{
    const QString front = names.left(std::max<qsizetype>(0, names.size() - 2));
    const qsizetype comma = front.lastIndexOf(QLatin1Char(',')) + 1; // 1-based, 0 when there is none
    const QString head = comma > 0 ? names.left(comma - 1) : QString();
    return head + QStringLiteral(" und ") + velmora::trimControls(names.mid(comma, 40));
}

} // namespace

void SetPanel::ShowGoodConsumptionRow()
{
    velmora::ViewState &state = *m_state;
    const pugi::xpath_node_set items =
        DocumentStore::select(state.CurrentAssetNode, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item");
    // Without any need there is nothing to name; such an element shows no row.
    if (items.empty())
        return;

    QString names;
    QString amount; // only the last need's amount is shown
    for (const pugi::xpath_node &item : items) {
        names += m_docs->TextLookup(DocumentStore::textAt(item.node(), "ProvidedNeed")) + QStringLiteral(", ");
        amount = DocumentStore::textAt(item.node(), "AmountInPercent");
    }
    names.chop(2);
    if (items.size() > 1)
        names = joinNeedNames(names);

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
    velmora::fitWrapped(ui->GoodConsumptionText, SentenceWidth);
    ui->GoodConsumptionText->show();
    ui->GoodConsumptionLabel->show();
    ui->GoodConsumptionImage->show();

    const int top = state.SetRowTop;
    for (QLabel *control : {ui->GoodConsumptionLabel, ui->GoodConsumptionImage, ui->GoodConsumption})
        velmora::moveToTop(control, top);
    velmora::moveToTop(ui->GoodConsumptionText, top + LineStep);
    state.SetRowTop = ui->GoodConsumptionText->y() + ui->GoodConsumptionText->height() + SentenceGap;
}
