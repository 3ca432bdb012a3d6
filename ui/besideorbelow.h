// BesideOrBelow: a splitter of two widgets that puts the second beside the first where it has
// the room for the first at its least width and the second at its least size, and below it
// otherwise. The first is never made narrower than its least width, so a table in it keeps every
// column whole; the second gets the rest of the room. Once the arrangement changes, the owner is
// told, so that it can let the first grow to its whole height below, where the page scrolls.
#pragma once

#include <QSplitter>

#include <functional>

class BesideOrBelow : public QSplitter
{
public:
    BesideOrBelow(QWidget *first, QWidget *second, QWidget *parent = nullptr);

    // The least width of the first widget, px.
    void setFirstWidth(int width);
    // Called with true once the second goes below the first, with false once it goes beside.
    void setArranged(std::function<void(bool below)> arranged);

    // As narrow as the two one below the other, as high as the arrangement in place.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The orientation for the width, and the sizes that go with it when it changes.
    void arrange(int width);

    QWidget *m_first;
    QWidget *m_second;
    std::function<void(bool)> m_arranged;
};
