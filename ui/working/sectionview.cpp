/*
 * Paints the drawing of a calculation, or a grey sentence when there is none, through one routine
 * that serves both the screen and the copied picture. The widget shares ownership of the
 * calculation, so it can repaint whenever asked.
 */
#include "ui/working/sectionview.h"

#include "draw/sectiondrawing.h"

#include <QImage>
#include <QPainter>

SectionView::SectionView(QWidget *parent) : QWidget(parent)
{
    // Promises Qt that every pixel is painted, so the background is not cleared first; the white
    // fill in paint keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SectionView::setCalculation(std::shared_ptr<const tarvo::Calculation> calculation)
{
    m_calculation = std::move(calculation);
    update();
}

void SectionView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}

QImage SectionView::picture(qreal devicePixelRatio) const
{
    // At ratio 2 a widget of 720 by 460 gives 1440 by 920 pixels, while paint still works in the
    // widget's own coordinates.
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size())));
    return image;
}

void SectionView::paint(QPainter &painter, const QRectF &area) const
{
    // The drawing's own colours are for paper, so it is drawn on white.
    painter.fillRect(area, Qt::white);
    const QRectF inner = area.adjusted(8, 8, -8, -8);
    if (m_calculation) {
        tarvo::paintSectionDrawing(painter, inner, *m_calculation);
        return;
    }
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, tr("No calculation to draw yet."));
}
