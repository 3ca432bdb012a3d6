// The texts the result label Label10 shows about default.txt, in the window's translation
// context. With the calculation's own status texts (vocabulary.h: the two failure modes and
// every "No result: ..." reason) they are every text that label can show; the controls' face
// is sized so that each of them fits it (appearance.h, storedCaptions).
#pragma once

#include <QtGlobal>

namespace tarvo {

// The translation context of these texts, the window's own.
inline constexpr const char *kStatusTextContext = "formTarvo";

inline constexpr const char *kCannotReadDefaultFile
        = QT_TRANSLATE_NOOP("formTarvo", "Cannot read default.txt");
inline constexpr const char *kDefaultFileEmpty
        = QT_TRANSLATE_NOOP("formTarvo", "default.txt is empty");
// %1 values read of the %2 inputs (kInputCount).
inline constexpr const char *kDefaultFilePartlyRead
        = QT_TRANSLATE_NOOP("formTarvo", "default.txt: %1 of %2 values");

} // namespace tarvo
