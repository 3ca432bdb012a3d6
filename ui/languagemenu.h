// LanguageMenu: "Language / Bahasa", a choice of the languages, the one in place checked.
// Choosing one puts it in place for every window and keeps it for the next runs. Its title is
// in both languages, whichever is in place, so that anyone finds it.
#pragma once

#include "data/safesave.h"

#include <QMenu>

class LanguageMenu : public QMenu
{
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget *parent = nullptr);

    // Checks the language in place.
    void showCurrent();

signals:
    // A language was chosen and put in place; kept says whether the choice is kept for the
    // next runs.
    void chosen(const tarvo::WriteOutcome &kept);
};
