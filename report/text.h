// A text a person reads, as the report makes it: its template and the arguments that fill it.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

// A text a person reads: its template, marked with QT_TRANSLATE_NOOP(kTextContext, ...), and
// the arguments that fill its %1 to %9 (numbers written with the period, the same in every
// language). englishText fills the template as it stands; a view translates the template and
// fills the same arguments (calcText in data/calctext.h), so both follow one rule. An argument
// that is a marked text of its own (a clause, "Table 21.2.2") has its bit set in
// markedArguments, bit 0 for %1, and a view translates it too. A template that is not marked
// (a stored verdict, a bar set, "%1%2" that joins marked pieces) has marked false: it is the
// same in every language, and a view fills it as it stands. An argument that is a number of
// report/format.h ("238.54") has its bit set in numberArguments, and a view writes it with the
// decimal mark of its language.
struct CalcText
{
    const char *source = "";
    std::vector<std::string> arguments{};
    unsigned markedArguments = 0;
    bool marked = true;
    unsigned numberArguments = 0;
};

// text with every %1, %2 and %3 replaced by the arguments given, as QString::arg does; the marks
// are read in text only, never in an argument filled in.
std::string withArguments(const char *text, const std::string &first,
                          const std::string &second = {}, const std::string &third = {});

// The same for the marks %1 to %9, filled by arguments in their order; a mark without an
// argument stays as it stands.
std::string withArguments(const char *text, const std::vector<std::string> &arguments);

// The English text: source with its arguments filled in by withArguments.
std::string englishText(const CalcText &text);

} // namespace tarvo
