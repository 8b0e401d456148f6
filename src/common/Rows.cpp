/*
 * Fits texts into labels of fixed size and stacks a panel's rows downwards. The stack keeps one
 * running top, which each placed row moves on, so the order of the calls is the order on screen.
 */
#include "common/Rows.h"

#include <QFontMetrics>

namespace velmora {

namespace {

bool fits(const QLabel *label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

} // namespace

void setFittedText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (fits(label)) {
        label->setToolTip(QString());
        return;
    }
    // The tooltip takes the whole text before the label's own text is cut.
    label->setToolTip(text);
    if (!label->wordWrap()) {
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width()));
        return;
    }
    // Drops whole characters from the end until the shortened text with "…"
    // wraps into the label's lines.
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        label->setText(text.left(length).trimmed() + QStringLiteral("…"));
        if (fits(label))
            return;
    }
}

} // namespace velmora

namespace velmora {

void RowStack::placeLine(std::initializer_list<QWidget *> controls, int step)
{
    for (QWidget *control : controls) {
        control->show();
        moveToTop(control, m_top);
    }
    m_top += step;
}

void RowStack::placeWrapped(QLabel *label, const QString &text, int width, int gap)
{
    label->setText(text);
    // The height is computed from the label's text and sets where the next row starts, so the text
    // must be set before this and continueBelow must come after it.
    fitWrapped(label, width);
    label->show();
    moveToTop(label, m_top);
    continueBelow(label, gap);
}

} // namespace velmora
