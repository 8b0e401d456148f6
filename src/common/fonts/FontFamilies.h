#pragma once

#include <QFont>
#include <QStringList>

namespace velmora {

// The families the window's fonts ask for, the one wanted first. Every list
// ends with a cut of the Open Sans the program carries (see registerFonts), so
// a machine without the others draws it; on Windows the system's Segoe UI
// comes first.

// The window's text, the panels and the boxes.
QStringList windowFontFamilies();
// The lists and the search box: a semibold cut, without its size.
QFont listFont();
// The weight to ask of the carried semibold cut ("Open Sans Semibold") where
// the layout wants it bold, so that its names keep the width they were laid
// out for.
QFont::Weight semiboldCutWeight();

} // namespace velmora
