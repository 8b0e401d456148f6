#pragma once

#include <QLabel>

#include <initializer_list>

namespace velmora {

// Helpers shared by the detail panels: rows keep their horizontal place and
// size from the form and only move vertically.

inline void moveToTop(QWidget *control, int top)
{
    control->move(control->x(), top);
}

inline void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

// Gives a word-wrapped label a width, then the height its wrapped text needs.
inline void fitWrapped(QLabel *label, int width)
{
    label->resize(width, label->heightForWidth(width));
}

// Writes a text into a label of fixed size. A text that does not fit is cut
// at its end with "…" (a wrapped label keeps its lines and cuts the last one)
// and shows whole as the label's tooltip.
void setFittedText(QLabel *label, const QString &text);

} // namespace velmora
