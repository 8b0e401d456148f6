// The value rows of the item panel, each placed at the running position of its rows.
#include "common/Rows.h"
#include "common/ThemedExhibition.h"
#include "data/Catalogue.h"
#include "item/ItemPanel.h"
#include "ui_ItemPanel.h"

#include <QLocale>

namespace velmora {

namespace {

struct ExpeditionLine
{
    const char *keyword;
    const char *text;
    bool withAmount; // attribute lines end in the amount; perk lines stand alone
};

constexpr ExpeditionLine ExpeditionLines[] = {
    {"Hunting", "Jagdglück ", true},
    {"Crafting", "Geschick ", true},
    {"Navigation", "Navigation ", true},
    {"Melee", "Kampfkraft ", true},
    {"Medicine", "Heilkunst ", true},
    {"Diplomacy", "Redegabe ", true},
    {"Faith", "Glaube ", true},
    {"Might", "Gefechtskunde ", true},
    {"PerkAnthropologist", "Merkmal : Anthropologe", false},
    {"PerkPolyglot", "Merkmal : vielsprachig", false},
    {"PerkFormerPirate", "Merkmal : ehemaliger Pirat", false},
    {"PerkHypnotist", "Merkmal : Hypnotiseur", false},
    {"PerkDiver", "Merkmal : Taucher", false},
    {"PerkZoologist", "Merkmal : Zoologe", false},
    {"PerkArcheologist", "Merkmal : Archäologe", false},
};

std::optional<QString> expeditionLine(const QString &keyword, const QString &amount)
{
    for (const ExpeditionLine &line : ExpeditionLines) {
        if (keyword == QLatin1String(line.keyword))
            return QString::fromUtf8(line.text) + (line.withAmount ? amount : QString());
    }
    return std::nullopt;
}

// Wrapped sentences of the item panel are wider than those of the set panel.
constexpr int WrapWidth = 265;
// The rows below a delimiter line start this far below its top.
constexpr int DelimiterGap = 8;

// Whole number with the user's digit grouping and no decimals.
QString groupedNumber(qint64 value)
{
    return QLocale().toString(double(value), 'f', 0);
}

} // namespace

void ItemPanel::showAttractivenessRow()
{
    const Element asset = m_asset;
    const bool present = asset.has(Field::Attractiveness);
    if (present)
        ui->AttractivenessValue->setText(QStringLiteral("+") + asset.textOf(Field::AttractivenessValue)
                                         + QLatin1Char('%'));
    setShown({ui->AttractivenessValue, ui->AttractivenessLabel, ui->AttractivenessImage}, present);
    m_rows.restartAt(ui->Delimiter2->y() + DelimiterGap);
}

void ItemPanel::showThemedExhibitionRow()
{
    const std::optional<ThemedExhibition> bonus = themedExhibitionOf(*m_catalogue, m_asset);
    setShown({ui->EffectedItemTargets, ui->EffectedItemAttractivenessValue, ui->EffectedItemAttractivenessLabel,
              ui->EffectedItemAttractivenessImage},
             bonus.has_value());
    if (!bonus)
        return;
    ui->EffectedItemAttractivenessLabel->setText(QStringLiteral("Thematische Austellungen"));
    ui->EffectedItemAttractivenessValue->setText(bonus->value);
    for (QWidget *control : {static_cast<QWidget *>(ui->EffectedItemAttractivenessValue),
                             static_cast<QWidget *>(ui->EffectedItemAttractivenessLabel),
                             static_cast<QWidget *>(ui->EffectedItemAttractivenessImage)})
        moveToTop(control, m_rows.top());
    m_rows.restartAt(ui->EffectedItemAttractivenessImage->y() + RowStack::LineStep);
    m_rows.placeWrapped(ui->EffectedItemTargets, bonus->sentence, WrapWidth, RowStack::TargetsGap);
}

void ItemPanel::showSetMembershipRow(const Item &item)
{
    const std::optional<SetOfItem> setOfItem = m_catalogue->setOf(item);
    setShown({ui->ItemSetNameStr, ui->ItemSetNameLabel, ui->ItemSetNameImage, ui->Delimiter4}, setOfItem.has_value());
    if (!setOfItem)
        return;
    setFittedText(ui->ItemSetNameStr, setOfItem->name);

    const int top = m_rows.top();
    moveToTop(ui->ItemSetNameLabel, top);
    moveToTop(ui->ItemSetNameImage, top);
    moveToTop(ui->ItemSetNameStr, ui->ItemSetNameImage->y() + ui->ItemSetNameLabel->height() + 8);
    moveToTop(ui->Delimiter4, ui->ItemSetNameStr->y() + ui->ItemSetNameStr->height() + 8);
    m_rows.restartAt(ui->Delimiter4->y() + DelimiterGap);
}

void ItemPanel::showPriceRows()
{
    const std::initializer_list<QWidget *> controls = {
        ui->TradePriceLabel, ui->TradePriceValue,     ui->TradePriceValueImage, ui->TradePriceValueLabel,
        ui->SellPriceValue,  ui->SellPriceValueImage, ui->SellPriceValueLabel};
    const Element tradePrice = m_asset.find(Field::TradePrice);
    setShown(controls, bool(tradePrice));
    if (!tradePrice)
        return;
    bool whole = false;
    const qint64 price = tradePrice.text().toLongLong(&whole);
    // A price that is not a whole number leaves both values empty.
    ui->TradePriceValue->setText(whole ? groupedNumber(price) : QString());
    ui->SellPriceValue->setText(whole ? groupedNumber(price / 4) : QString());

    const int top = m_rows.top();
    moveToTop(ui->TradePriceLabel, top);
    const int tradeTop = ui->TradePriceLabel->y() + ui->TradePriceLabel->height() + 8;
    for (QWidget *control : {ui->TradePriceValue, ui->TradePriceValueImage, ui->TradePriceValueLabel})
        moveToTop(control, tradeTop);
    const int sellTop = ui->TradePriceValue->y() + ui->TradePriceValue->height() + 4;
    for (QWidget *control : {ui->SellPriceValue, ui->SellPriceValueImage, ui->SellPriceValueLabel})
        moveToTop(control, sellTop);
    moveToTop(ui->Delimiter5, ui->SellPriceValueLabel->y() + ui->SellPriceValue->height() + 8);
    m_rows.restartAt(ui->Delimiter5->y() + DelimiterGap);
}

void ItemPanel::showExpeditionAttributes()
{
    ui->ExpeditionAttributesValue->clear();
    const QList<Element> entries = m_asset.findAll(Field::ExpeditionBonuses);
    setShown({ui->ExpeditionAttributesLabel, ui->ExpeditionAttributesValue, ui->Delimiter3}, !entries.isEmpty());
    if (entries.isEmpty())
        return;
    int lines = 0;
    for (const Element &entry : entries) {
        const Element amount = entry.find(Field::ExpeditionAmount);
        const Element attribute = entry.find(Field::ExpeditionAttribute);
        if (!amount || !attribute)
            continue;
        if (const auto line = expeditionLine(attribute.text(), amount.text())) {
            auto *item = new QListWidgetItem(*line, ui->ExpeditionAttributesValue);
            item->setSizeHint(QSize(0, 17));
            ++lines;
        }
    }
    QListWidget *box = ui->ExpeditionAttributesValue;
    if (lines == 1)
        box->resize(box->width(), 22);
    else if (lines > 1)
        box->resize(box->width(), lines * 20 + 2);

    const int top = m_rows.top();
    moveToTop(ui->ExpeditionAttributesLabel, top);
    moveToTop(box, ui->ExpeditionAttributesLabel->y() + ui->ExpeditionAttributesLabel->height() + 4);
    moveToTop(ui->Delimiter3, box->y() + box->height() + 8);
    m_rows.restartAt(ui->Delimiter3->y() + DelimiterGap);
}

void ItemPanel::showDescriptionRow()
{
    const Element description = m_asset.find(Field::InfoDescription);
    if (!description) {
        setShown({ui->LateinLabel, ui->InfoDescription, ui->Delimiter5}, false);
        return;
    }
    const QString text = m_catalogue->text(description.text());
    // Animals and plants begin with their Latin name, ended by the first full stop.
    const qsizetype stop = text.left(30).indexOf(QLatin1Char('.'));
    const QString latin = stop > 0 ? text.left(stop) : QString();
    ui->LateinLabel->setVisible(!latin.isEmpty());
    if (!latin.isEmpty()) {
        ui->LateinLabel->setText(latin);
        moveToTop(ui->LateinLabel, m_rows.top());
        m_rows.restartAt(ui->LateinLabel->y() + 20);
        ui->InfoDescription->setText(text.mid(stop + 2, 256));
    } else {
        ui->InfoDescription->setText(text);
    }
    setShown({ui->InfoDescription, ui->Delimiter5}, true);
    moveToTop(ui->InfoDescription, m_rows.top());
    fitWrapped(ui->InfoDescription, WrapWidth);
}

} // namespace velmora
