// Shift+F10, the context menu from the keyboard on every desktop, as the Menu key is.
#pragma once

class QShortcut;
class QWidget;

// Shift+F10 anywhere in window opens the context menu of the control with the keyboard focus,
// at its text cursor or its middle, as the Menu key does; the window's own where no control
// has the focus. The Menu key reaches Qt as a context menu of its own; Shift+F10 reaches it as
// a key, which no control takes.
QShortcut *addMenuKey(QWidget *window);
