// TabStrip: a strip of tabs along its top edge over a framed page, where each tab owns some of
// the strip's child widgets and only those of the selected tab are visible. The children keep
// the places they are given relative to the strip itself, like those of a classic tabbed
// dialog control, so a stored layout holds for every tab.
#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

class TabStrip : public QWidget
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

    // Adds a tab with the given caption at the right end; returns its index.
    int addTab(const QString &caption);
    // Makes widget a child of the strip that shows only while tab is selected.
    void addToTab(int tab, QWidget *widget);
    // The tab that owns widget, or -1.
    int tabOf(const QWidget *widget) const;

    int currentIndex() const;
    int count() const;
    QTabBar *tabBar() const { return m_bar; }

    // Height of the row of tabs, px.
    static constexpr int kTabHeight = 35;

signals:
    // A tab was selected; currentIndex() already names it.
    void currentChanged(int index);
    // The user double-clicked the strip, on a tab or on the strip's own area.
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showTab(int tab);

    struct Member
    {
        int tab;
        QWidget *widget;
    };

    QTabBar *m_bar;
    std::vector<Member> m_members;
};
