// "About Triangle Beam...": the program's name, version and licence, with links to the manual and
// the licence's text where they are installed.
#pragma once

class QWidget;

// Opens the About box over parent, window-modal, and returns at once.
void showAbout(QWidget *parent);
