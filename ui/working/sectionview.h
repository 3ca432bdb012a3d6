// SectionView: a widget showing the drawing of a calculation (draw/sectiondrawing.h), filling
// whatever size it is given: the working window's Section page.
#pragma once

#include "calc/calculation.h"

#include <QWidget>

#include <memory>

class SectionView : public QWidget
{
    Q_OBJECT

public:
    explicit SectionView(QWidget *parent = nullptr);

    // Draws calculation from now on; null draws a sentence that there is none.
    void setCalculation(std::shared_ptr<const tarvo::Calculation> calculation);
    // The drawing at the widget's size and the given pixel ratio, as a picture.
    QImage picture(qreal devicePixelRatio) const;

    QSize sizeHint() const override { return {720, 460}; }
    QSize minimumSizeHint() const override { return {420, 280}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint(QPainter &painter, const QRectF &area) const;

    std::shared_ptr<const tarvo::Calculation> m_calculation;
};
