// The program's look beyond the stored places: its icon.
#pragma once

#include <QIcon>

namespace tarvo {

// The program's icon, the window's as well as the desktop's: the mark drawn by hand for 16 and
// 32 pixels, and the scalable drawing for every larger size.
QIcon programIcon();

} // namespace tarvo
