// A text a person reads, as the report makes it: its template and the arguments that fill it.
#pragma once

#include "report/format.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct CalcText;

// The texts that fill the last marks of a text, held apart, so that a text without any (nearly
// every one, and the batch makes millions) is no larger than its template and arguments need.
// A value like a list: a copy copies the texts.
class CalcTexts
{
public:
    CalcTexts() = default;
    CalcTexts(std::initializer_list<CalcText> texts);
    CalcTexts(std::vector<CalcText> texts);
    CalcTexts(const CalcTexts &other);
    CalcTexts(CalcTexts &&other) noexcept = default;
    CalcTexts &operator=(const CalcTexts &other);
    CalcTexts &operator=(CalcTexts &&other) noexcept = default;
    ~CalcTexts();

    bool empty() const { return !m_texts; }
    const CalcText *begin() const;
    const CalcText *end() const;

private:
    std::unique_ptr<std::vector<CalcText>> m_texts; // null for none
};

// A text a person reads: its template, marked with QT_TRANSLATE_NOOP(kTextContext, ...), and
// the arguments that fill its %1 to %9 (numbers written with the period, the same in every
// language). englishText fills the template as it stands; a view translates the template and
// fills the same arguments (calcText in data/calctext.h), so both follow one rule. An argument
// that is a marked text of its own (a clause, "Table 21.2.2") has its bit set in
// markedArguments, bit 0 for %1, and a view translates it too. A template that is not marked
// (a stored verdict, a bar set, "%1%2" that joins marked pieces) has marked false: it is the
// same in every language, and a view fills it as it stands. A text of the report that fills a
// mark (a verdict, a note, the words of a row inside a sentence) is one of texts, which fill the
// marks after those of arguments, each filled, and in a view translated, by the same rule first.
// A sentence reads as one of its own: its first letter raised, a full stop at its end.
// An argument that is a number of report/format.h ("238.54") has its bit set in
// numberArguments, and a view writes it with the decimal mark of its language.
struct CalcText
{
    const char *source = "";
    std::vector<std::string> arguments{};
    unsigned markedArguments = 0;
    bool marked = true;
    unsigned numberArguments = 0;
    // Whether the filled text is a sentence of its own: its first letter, where it is one of a
    // to z, raised, and a full stop added where it ends in none.
    bool sentence = false;
    // The first of texts fills the mark %(arguments.size() + 1), and so on.
    CalcTexts texts{};
};

// text filled in as a sentence of its own: a note of the report, a lower-case clause, as it reads
// on its own, "No set fits in one layer at d = 520 mm: reduce d and calculate again."
CalcText asSentence(CalcText text);

// A text the same in every language, as it stands: a number, a symbol, a code's short name.
CalcText plainText(std::string text);

// A number of report/format.h as a text of its own, the same in every language but for its
// decimal mark, which a view writes as its language does: "0.85", "0,85".
CalcText numberText(std::string number);

// Sentences, at most nine, in one paragraph, a space between each two, each filled, and in a view
// translated, by itself.
CalcText paragraphText(std::vector<CalcText> sentences);

// text with every %1, %2 and %3 replaced by the arguments given, as QString::arg does; the marks
// are read in text only, never in an argument filled in.
std::string withArguments(const char *text, const std::string &first,
                          const std::string &second = {}, const std::string &third = {});

// The same for the marks %1 to %9, filled by arguments in their order; a mark without an
// argument stays as it stands.
std::string withArguments(const char *text, const std::vector<std::string> &arguments);

// The English text: source with its arguments filled in by withArguments.
std::string englishText(const CalcText &text);

// englishText read where it stands when it can be: a text without arguments is its template, as
// withArguments leaves every mark that has none; else the filled-in text, kept in room. For the
// outputs that write many texts (the batch), without a string of their own.
std::string_view englishView(const CalcText &text, std::string &room);

// A marked text of the report in a language: its translation, or the text itself where the
// language has none.
using Translate = std::function<std::string(const char *marked)>;

// The text in the language of translate: its template translated where it is marked, each
// marked argument translated and each number argument written with mark (the language's
// decimal mark, withDecimalMark), then filled as englishText fills it. Every view that
// translates the report's texts (the desktop's, the browser's) does it here.
std::string translatedText(const CalcText &text, const Translate &translate,
                           DecimalMark mark = DecimalMark::Period);

} // namespace tarvo
