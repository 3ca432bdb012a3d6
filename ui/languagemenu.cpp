/*
 * Builds one checkable entry per language in an exclusive group; triggering one hands its language
 * to chooseLanguage and passes the outcome on through chosen.
 */
#include "ui/languagemenu.h"

#include "data/language.h"

#include <QActionGroup>

using namespace tarvo;

LanguageMenu::LanguageMenu(QWidget *parent) : QMenu(QStringLiteral("Language / Bahasa"), parent)
{
    setObjectName(QStringLiteral("languageMenu"));
    menuAction()->setObjectName(QStringLiteral("languageAction"));
    auto *choices = new QActionGroup(this);
    choices->setExclusive(true);
    for (const Language language : kLanguages) {
        QAction *choice = addAction(languageName(language));
        choice->setObjectName(QStringLiteral("language_") + languageCode(language));
        choice->setCheckable(true);
        choice->setData(QVariant::fromValue(int(language)));
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, language] { emit chosen(chooseLanguage(language)); });
    }
}

void LanguageMenu::showCurrent()
{
    // The constructor checks no entry, so the mark appears only after this call. Each action must
    // carry its language as an int, since missing data would read as 0.
    for (QAction *choice : actions())
        choice->setChecked(Language(choice->data().toInt()) == currentLanguage());
}
