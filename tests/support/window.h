// The main window as the window tests drive it: its controls by name, its tabs and a double
// click as a window system delivers it.
#pragma once

#include "ui/tabstrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace tarvo::test {

// The first case worked by hand, as default.txt holds it.
inline const QByteArray kFirstCase("400,600,60,226,520,942\r\n400,25\r\n");

// The control of that name in window; a test without it cannot go on.
template<typename T = QWidget> T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QString text(const QWidget &w, const char *name)
{
    return control<QLineEdit>(w, name)->text();
}

inline QString caption(const QWidget &w, const char *name)
{
    return control<QLabel>(w, name)->text();
}

inline void clickTab(const QWidget &w, int tab)
{
    QTabBar *bar = control<TabStrip>(w, "SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// What a window system delivers for a double click: a click, then a double-click event.
inline void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

} // namespace tarvo::test
