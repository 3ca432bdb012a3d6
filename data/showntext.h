// How a message shows a text of the user's, in the window as on the command line: short, on
// one line, and with nothing in it that a terminal or a label would take for a command.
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

// The text with every control character in it, C0 (below 0x20), DEL and C1 (U+0080 to
// U+009F, as UTF-8), as one '?'; every other byte is kept as it is.
std::string maskedControls(std::string_view text);

// A text of the user's, UTF-8, as a message shows it: cut after its first maxBytes bytes (at a
// character's start) with "..." after it, and with its control characters masked, so that the
// message stays on one short line.
std::string shownText(std::string_view text, std::size_t maxBytes = kShownBytes);
QString shownText(const QString &text, std::size_t maxBytes = kShownBytes);

// A path as a message shows it: cut like a text but after kShownPathBytes bytes, and "\"\""
// for none.
QString shownPath(const QString &path);

} // namespace tarvo
