// How a message shows a text of the user's, in the window as on the command line: short, on
// one line, and with nothing in it that a terminal or a label would take for a command; and how
// any view shows a field of the user's among its own texts, so that it cannot reorder them.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

// At most this many bytes of a text of the user's are shown in a message.
inline constexpr std::size_t kShownBytes = 40;

// At most this many bytes of a path are shown in a message: a path names a file, and its end
// tells one file from another.
inline constexpr std::size_t kShownPathBytes = 256;

// The text, UTF-8, with every control character in it, C0 (below 0x20), DEL and C1 (U+0080 to
// U+009F), and every format character (Unicode's category Cf: the bidirectional controls, the
// zero-width ones, the byte-order mark, ...) as one '?'; every other byte is kept as it is, one
// that is no part of a UTF-8 character too.
std::string maskedControls(std::string_view text);

// Whether c is a bidirectional control: a mark (U+061C, U+200E, U+200F), an embedding or an
// override or their end (U+202A to U+202E), an isolate or its end (U+2066 to U+2069).
bool isBidiControl(char32_t c);

// A field of the user's as a view shows it among its own texts, as the sheet's title block does:
// with its bidirectional controls left out, so that it cannot reorder the labels and the other
// fields around it (a U+202E in it would show the rest of the line backwards). Its own letters,
// of any script, keep their order.
QString withoutBidiControls(const QString &field);

// A text of the user's, UTF-8, as a message shows it: cut after its first maxBytes bytes (at a
// character's start) with "..." after it, and with its control characters masked, so that the
// message stays on one short line.
std::string shownText(std::string_view text, std::size_t maxBytes = kShownBytes);
QString shownText(const QString &text, std::size_t maxBytes = kShownBytes);

// A path as a message shows it: cut like a text but after kShownPathBytes bytes, and "\"\""
// for none.
QString shownPath(const QString &path);

} // namespace tarvo
