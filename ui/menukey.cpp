#include "ui/menukey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// The key that opens the context menu from the keyboard where there is no Menu key.
const QKeySequence kMenuKey(Qt::SHIFT | Qt::Key_F10);

void openMenuFromKeyboard(QWidget *window)
{
    if (QApplication::activePopupWidget())
        return;
    QWidget *target = window->focusWidget();
    if (!target || !target->isVisible())
        target = window;
    // Where Qt opens a keyboard context menu: at the text cursor, or in the control's middle.
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

} // namespace

QShortcut *addMenuKey(QWidget *window)
{
    auto *menuKey = new QShortcut(kMenuKey, window);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setContext(Qt::WindowShortcut);
    QObject::connect(menuKey, &QShortcut::activated, window,
                     [window] { openMenuFromKeyboard(window); });
    return menuKey;
}
