// The values of one section as the command line and the batch rows give them: the strict
// number parse of data/numbertext.h for the eight inputs and "1" or "2" for the orientation,
// and the words that say why a text is neither; a text of the user's is shown as showntext.h
// says.
#pragma once

#include "calc/section.h"
#include "data/showntext.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::cli {

// The orientation a tipe text names: exactly "1" (the apex compressed, Tipe1) or "2" (the base
// compressed, Tipe2); nothing for any other text.
std::optional<SectionType> parseTipe(std::string_view text);

// The tipe text of an orientation.
const char *tipeText(SectionType type);

// The shown text in double quotes: "\"12,5\"".
std::string quoted(std::string_view text);

// Why a text is no input value: "\"12,5\" is not a number".
std::string notANumber(std::string_view text);

// Why a text is no tipe: "\"3\" is not 1 or 2".
std::string notATipe(std::string_view text);

} // namespace tarvo::cli
