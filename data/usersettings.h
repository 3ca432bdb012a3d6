// The user's settings of both programs, in one file whichever program reads it: the language
// chosen last (language.h), the code a design is checked to and how its bars are detailed.
#pragma once

#include "design.h"

#include <QSettings>

#include <optional>

namespace tarvo {

// The user's settings, organisation and application "tarvo", in the platform's own format.
QSettings userSettings();

// The code the user chose last for the design check, or nothing when none was chosen (or the
// setting holds no code's key).
std::optional<DesignCode> rememberedDesignCode();

// Keeps code as the user's choice for the next runs.
void rememberDesignCode(DesignCode code);

// The detailing of the bars the user set last; a size not set, or not a size (isDetailingSize),
// is its default.
BarDetailing rememberedBarDetailing();

// Keeps detailing for the next runs, with the code.
void rememberBarDetailing(const BarDetailing &detailing);

} // namespace tarvo
