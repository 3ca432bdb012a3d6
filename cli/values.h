// The values of one section as the command line and the batch rows give them: the strict
// number parse of data/numbertext.h for the eight inputs and "1" or "2" for the orientation,
// the words that say why a text is neither, and how a message shows a text of the user's.
#pragma once

#include "section.h"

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

// At most this many bytes of a text of the user's are shown in a message.
inline constexpr std::size_t kShownBytes = 40;

// A text of the user's as a message shows it: cut after its first maxBytes bytes (at a
// character's start) with "..." after it, and with control characters shown as '?', so that
// the message stays on one short line.
std::string shownText(std::string_view text, std::size_t maxBytes = kShownBytes);

// The shown text in double quotes: "\"12,5\"".
std::string quoted(std::string_view text);

// A path as a message shows it: "\"\"" for none, cut like a text but after 256 bytes.
QString shownPath(const QString &path);

// Why a text is no input value: "\"12,5\" is not a number".
std::string notANumber(std::string_view text);

// Why a text is no tipe: "\"3\" is not 1 or 2".
std::string notATipe(std::string_view text);

} // namespace tarvo::cli
