// SearchTableModel: the passes of a calculation's search as a table, one row a pass: its
// number, the bracket it halved, its trial depth and its net force. The texts are made only for
// the rows a view shows, so the longest search fills its table at once.
#pragma once

#include "calc/calculation.h"

#include <QAbstractTableModel>
#include <QFontMetrics>

#include <memory>

class SearchTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Pass, Low, High, Depth, NetForce, ColumnCount };

    // The exact number of a cell, for the cells of numbers: a double (the pass an int).
    static constexpr int ValueRole = Qt::UserRole;

    explicit SearchTableModel(QObject *parent = nullptr);

    // Shows the passes of calculation; none for a null one.
    void setCalculation(std::shared_ptr<const tarvo::Calculation> calculation);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A depth of the search as the table shows it (searchDepthText).
    static QString depthText(double mm);

    // The width, in px in the font of metrics, of the widest text in a column's cells, its
    // header left out. The longest search has some 1,600 rows: each text is measured by its
    // shape, every digit taken as the font's widest, and each shape once.
    int widestTextWidth(int column, const QFontMetrics &metrics) const;

private:
    std::shared_ptr<const tarvo::Calculation> m_calculation;
};
