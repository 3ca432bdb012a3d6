/*
 * Paints the picture of the orientation fixed at construction.
 */
#include "ui/pictureview.h"

#include "draw/orientationpicture.h"

#include <QPainter>

PictureView::PictureView(tarvo::SectionType type, QWidget *parent) : QWidget(parent), m_type(type)
{
    // Qt then skips erasing the background, so the painting itself has to fill the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureView::sizeHint() const
{
    return {tarvo::kOrientationPictureSize, tarvo::kOrientationPictureSize};
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    tarvo::paintOrientationPicture(painter, m_type);
}
