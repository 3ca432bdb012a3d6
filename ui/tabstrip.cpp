/*
 * Shows a row of equal tabs over a framed page, with the widgets of the current tab on it. The
 * inner bar keeps the captions and the current index, while m_members ties each added widget to
 * its tab. A change in the bar runs showTab first, then goes out as currentChanged, so receivers
 * find the pages already switched.
 */
#include "ui/tabstrip.h"

#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {

// Tabs of one fixed height that share the width of the strip, all in one row.
class EvenTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(TabStrip::kTabHeight);
        // Without tabs there is nothing to divide by. The remainder is dropped: a 337 px bar with
        // two tabs gives each 168 and leaves 1 px free.
        if (count() > 0)
            size.setWidth(width() / count());
        return size;
    }
};

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), m_bar(new EvenTabBar(this))
{
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    setFocusProxy(m_bar);
    setFocusPolicy(m_bar->focusPolicy());

    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        showTab(index);
        emit currentChanged(index);
    });
    connect(m_bar, &QTabBar::tabBarDoubleClicked, this, &TabStrip::doubleClicked);
}

int TabStrip::addTab(const QString &caption)
{
    return m_bar->addTab(caption);
}

void TabStrip::addToTab(int tab, QWidget *widget)
{
    widget->setParent(this);
    m_members.push_back({tab, widget});
    // Set here because showTab runs only when the current tab changes.
    widget->setVisible(tab == currentIndex());
}

int TabStrip::tabOf(const QWidget *widget) const
{
    for (const Member &m : m_members) {
        if (m.widget == widget)
            return m.tab;
    }
    return -1;
}

int TabStrip::currentIndex() const
{
    return m_bar->currentIndex();
}

int TabStrip::count() const
{
    return m_bar->count();
}

void TabStrip::showTab(int tab)
{
    // Hide first, so that two pages never show at once.
    for (const Member &m : m_members) {
        if (m.tab != tab)
            m.widget->hide();
    }
    for (const Member &m : m_members) {
        if (m.tab == tab)
            m.widget->show();
    }
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    m_bar->setGeometry(0, 0, width(), kTabHeight);
    QWidget::resizeEvent(event);
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // Overlaps the bar's lowest pixel row; the added 1 keeps the frame's bottom at the strip's.
    frame.rect = QRect(0, kTabHeight - 1, width(), height() - kTabHeight + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_bar->sizeHint();
    frame.tabBarRect = m_bar->geometry();
    frame.selectedTabRect = m_bar->tabRect(m_bar->currentIndex());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

// Serves double-clicks outside the bar, which reports its own; accepted, they go no further to the
// parent.
void TabStrip::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    event->accept();
}
