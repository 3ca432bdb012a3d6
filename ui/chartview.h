// ChartView: a chart of draw/ in a widget, laid out anew for the widget's size and face at every
// paint, on white; never smaller than the chart needs to show every text whole.
#pragma once

#include "draw/chartlayout.h"

#include <QWidget>

#include <optional>

class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);

    void setChart(tarvo::Chart chart);
    const tarvo::Chart &chart() const { return m_chart; }
    // The chart as it is painted now: laid out for the widget's size and face.
    tarvo::ChartLayout chartLayout() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    tarvo::ChartOptions options() const;
    // Where the chart is drawn: inside the frame.
    QRectF chartRect() const;

    tarvo::Chart m_chart;
    mutable std::optional<QSize> m_minimum;
};
