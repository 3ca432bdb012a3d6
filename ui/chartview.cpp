/*
 * Keeps a chart and lays it out through chartLayout(), which painting uses too, so a caller is
 * given the places of the painted texts and lines. The least size is measured when first asked for
 * and kept until the chart or the font changes.
 */
#include "ui/chartview.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    // Qt then clears nothing beforehand, so paintEvent() must fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::setChart(tarvo::Chart chart)
{
    m_chart = std::move(chart);
    // Dropped before updateGeometry(), which makes the parent's layout ask for the size again.
    m_minimum.reset();
    updateGeometry();
    update();
}

tarvo::ChartOptions ChartView::options() const
{
    return {font(), 1};
}

QRectF ChartView::chartRect() const
{
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

tarvo::ChartLayout ChartView::chartLayout() const
{
    return tarvo::chartLayout(chartRect(), m_chart, options(), this);
}

QSize ChartView::minimumSizeHint() const
{
    if (!m_minimum) {
        const QSizeF least = tarvo::chartMinimumSize(m_chart, options(), this);
        // Rounded up, plus the frame's pixel at each side: 200.3 wide gives 203.
        m_minimum = QSize(int(std::ceil(least.width())) + 2, int(std::ceil(least.height())) + 2);
    }
    return *m_minimum;
}

QSize ChartView::sizeHint() const
{
    const QSize least = minimumSizeHint();
    return {std::max(least.width(), 380), std::max(least.height(), 300)};
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    tarvo::paintChartLayout(painter, chartLayout());
}

void ChartView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another face: the texts take other room.
    if (event->type() == QEvent::FontChange) {
        m_minimum.reset();
        updateGeometry();
    }
}
