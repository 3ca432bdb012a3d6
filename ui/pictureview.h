// PictureView: the picture of an orientation as the tab strip shows it, painted at the screen's
// scale, 320 x 320 logical pixels from its top-left corner.
#pragma once

#include "calc/vocabulary.h"

#include <QWidget>

class PictureView : public QWidget
{
public:
    PictureView(tarvo::SectionType type, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    tarvo::SectionType m_type;
};
