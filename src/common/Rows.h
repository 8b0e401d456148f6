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

// The running position of a panel's rows: each row is placed at the current
// top and moves it down by its own height. The steps and widths are those of
// the design.
class RowStack
{
public:
    static constexpr int LineStep = 26;      // a line of 20 and a gap of 6
    static constexpr int ShortLineStep = 24; // a line of 20 and a gap of 4
    static constexpr int WrapWidth = 220;    // wrapped sentences of the set panel
    static constexpr int SentenceGap = 6;
    static constexpr int TargetsGap = 10;

    int top() const { return m_top; }
    void restartAt(int top) { m_top = top; }
    void advance(int by) { m_top += by; }
    // Continues below a control, after a gap.
    void continueBelow(const QWidget *control, int gap) { m_top = control->y() + control->height() + gap; }

    // Shows the controls of one line at the running position and steps down.
    void placeLine(std::initializer_list<QWidget *> controls, int step = LineStep);
    // Gives a wrapped label its text and width, shows it at the running
    // position and continues below it.
    void placeWrapped(QLabel *label, const QString &text, int width = WrapWidth, int gap = SentenceGap);

private:
    int m_top = 0;
};

} // namespace velmora
