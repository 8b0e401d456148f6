#pragma once

#include <QColor>

namespace velmora::Look {

// Colours of the design.
inline const QColor WindowGrey(160, 160, 164);
inline const QColor Cream(255, 251, 240);
inline const QColor FrameColour(32, 32, 34); // the dark frame colour under both detail panels
inline const QColor AllocationYellow(252, 214, 84);

} // namespace velmora::Look
