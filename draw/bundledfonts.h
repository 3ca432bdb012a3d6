// The faces shipped with the program, where the system does not bring them.
#pragma once

namespace tarvo {

// Adds the faces in the folder fonts beside the program to the application's fonts, so that
// the window, the drawing and the calculation sheet have the Liberation faces they were made
// for: the Windows installation puts them there; a Linux system has them through fontconfig,
// and no such folder. Needs the QGuiApplication.
void loadBundledFonts();

} // namespace tarvo
