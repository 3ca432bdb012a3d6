#include "ui/besideorbelow.h"

#include <QResizeEvent>

#include <algorithm>

BesideOrBelow::BesideOrBelow(QWidget *first, QWidget *second, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent), m_first(first), m_second(second)
{
    addWidget(first);
    addWidget(second);
    setChildrenCollapsible(false);
    // Beside, the second widget takes what is left; below, the first keeps its height.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

void BesideOrBelow::setFirstWidth(int width)
{
    m_first->setMinimumWidth(width);
    updateGeometry();
    arrange(this->width());
}

void BesideOrBelow::setArranged(std::function<void(bool)> arranged)
{
    m_arranged = std::move(arranged);
}

QSize BesideOrBelow::minimumSizeHint() const
{
    // As narrow as one below the other; as high as the arrangement in place needs, so that a
    // narrower splitter puts the second below the first and grows to hold both.
    const QSize first = m_first->minimumSizeHint().expandedTo(m_first->minimumSize());
    const QSize second = m_second->minimumSizeHint().expandedTo(m_second->minimumSize());
    const int height = orientation() == Qt::Horizontal
            ? std::max(first.height(), second.height())
            : first.height() + handleWidth() + second.height();
    return {std::max(first.width(), second.width()), height};
}

void BesideOrBelow::resizeEvent(QResizeEvent *event)
{
    arrange(event->size().width());
    QSplitter::resizeEvent(event);
}

void BesideOrBelow::arrange(int width)
{
    const int first = std::max(m_first->minimumWidth(), m_first->minimumSizeHint().width());
    const int second = m_second->minimumSizeHint().width();
    const Qt::Orientation wanted
            = width >= first + handleWidth() + second ? Qt::Horizontal : Qt::Vertical;
    if (wanted == orientation())
        return;
    setOrientation(wanted);
    const bool below = wanted == Qt::Vertical;
    // Below, the second is as high as it asks to be.
    m_second->setMinimumHeight(below ? m_second->sizeHint().height() : 0);
    if (m_arranged)
        m_arranged(below);
    updateGeometry();
    if (!below)
        setSizes({first, std::max(width - first - handleWidth(), second)});
}
