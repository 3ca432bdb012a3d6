// The texts the result label Label10 shows of the window's own, in the window's translation
// context: the verdicts and the texts about default.txt. With the calculation's reasons for no
// result (vocabulary.h, every "No result: ..." text) they are every text that label can show;
// the controls' face is sized so that each of them fits it (appearance.h, storedCaptions).
#pragma once

#include "calc/capacity.h"
#include "report/vocabulary.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace tarvo {

// The translation context of these texts, the window's own.
inline constexpr const char *kStatusTextContext = "formTarvo";

// The verdicts as the window shows them: in English the stored texts of vocabulary.h, which
// tarvo-cli and the sheet keep in every language; in another, the language's own words, short
// enough for the label.
inline constexpr const char *kUnderReinforcedCaption
        = QT_TRANSLATE_NOOP("formTarvo", "Under-reinforced Section");
inline constexpr const char *kOverReinforcedCaption
        = QT_TRANSLATE_NOOP("formTarvo", "Over-reinforded Section");
static_assert(std::string_view(kUnderReinforcedCaption) == kUnderReinforced);
static_assert(std::string_view(kOverReinforcedCaption) == kOverReinforced);

inline QString windowVerdict(FailureMode mode)
{
    return QCoreApplication::translate(kStatusTextContext,
                                       mode == FailureMode::UnderReinforced
                                               ? kUnderReinforcedCaption
                                               : kOverReinforcedCaption);
}

inline constexpr const char *kCannotReadDefaultFile
        = QT_TRANSLATE_NOOP("formTarvo", "Cannot read default.txt");
inline constexpr const char *kDefaultFileEmpty
        = QT_TRANSLATE_NOOP("formTarvo", "default.txt is empty");
// %1 values read of the %2 inputs (kInputCount).
inline constexpr const char *kDefaultFilePartlyRead
        = QT_TRANSLATE_NOOP("formTarvo", "default.txt: %1 of %2 values");

} // namespace tarvo
