/*
 * Stores the report's texts as templates with arguments and nested texts, and turns them into
 * finished strings. englishText and translatedText walk the same tree: each nested text is
 * rendered first, its string is appended after the plain arguments, and withArguments then fills
 * the template's marks from that one list. The sentence form comes last, on the filled string.
 * CalcTexts holds the nested texts behind a pointer that is null when there are none, which the
 * loops over them and the tests for emptiness rely on.
 */
#include "report/text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tarvo {

CalcTexts::CalcTexts(std::initializer_list<CalcText> texts)
    : CalcTexts(std::vector<CalcText>(texts))
{
}

// An empty vector is stored as null, since empty() looks at the pointer alone.
CalcTexts::CalcTexts(std::vector<CalcText> texts)
    : m_texts(texts.empty() ? nullptr : std::make_unique<std::vector<CalcText>>(std::move(texts)))
{
}

CalcTexts::CalcTexts(const CalcTexts &other)
    : m_texts(other.m_texts ? std::make_unique<std::vector<CalcText>>(*other.m_texts) : nullptr)
{
}

CalcTexts &CalcTexts::operator=(const CalcTexts &other)
{
    // The temporary is assigned by the move assignment, so this does not call itself, and the old
    // texts stay in place until the copy has been made.
    if (this != &other)
        *this = CalcTexts(other);
    return *this;
}

// Defaulted here because destroying the vector needs CalcText complete, which it is not yet where
// the class is declared.
CalcTexts::~CalcTexts() = default;

const CalcText *CalcTexts::begin() const
{
    // With no texts, begin and end are both null, so a range-for runs zero times.
    return m_texts ? m_texts->data() : nullptr;
}

const CalcText *CalcTexts::end() const
{
    return m_texts ? m_texts->data() + m_texts->size() : nullptr;
}

std::string withArguments(const char *text, const std::string &first, const std::string &second,
                          const std::string &third)
{
    // Three arguments are passed even when the caller gives fewer, so an omitted %2 or %3 is
    // filled with an empty string instead of staying as it stands.
    return withArguments(text, std::vector<std::string>{first, second, third});
}

std::string withArguments(const char *text, const std::vector<std::string> &arguments)
{
    // Each mark is found in the text, not in an argument filled in before it.
    std::string filled;
    const std::string_view rest = text;
    std::size_t from = 0;
    while (from < rest.size()) {
        const std::size_t at = rest.find('%', from);
        if (at == std::string_view::npos || at + 1 >= rest.size()) {
            filled.append(rest.substr(from));
            break;
        }
        filled.append(rest.substr(from, at - from));
        const char digit = rest[at + 1];
        // One digit makes a mark: "%12" is %1 followed by "2". Any other pair, such as "%%", is
        // copied whole, and both characters are skipped.
        if (digit >= '1' && digit <= '9') {
            const auto index = std::size_t(digit - '1');
            if (index < arguments.size())
                filled.append(arguments[index]);
            else
                filled.append(rest.substr(at, 2));
        } else {
            filled.append(rest.substr(at, 2));
        }
        from = at + 2;
    }
    return filled;
}

CalcText asSentence(CalcText text)
{
    text.sentence = true;
    return text;
}

CalcText plainText(std::string text)
{
    return {.source = "%1", .arguments = {std::move(text)}, .marked = false};
}

CalcText numberText(std::string number)
{
    return {.source = "%1",
            .arguments = {std::move(number)},
            .marked = false,
            .numberArguments = 0b1};
}

CalcText paragraphText(std::vector<CalcText> sentences)
{
    static constexpr const char *kTemplates[] = {"",
                                                 "%1",
                                                 "%1 %2",
                                                 "%1 %2 %3",
                                                 "%1 %2 %3 %4",
                                                 "%1 %2 %3 %4 %5",
                                                 "%1 %2 %3 %4 %5 %6",
                                                 "%1 %2 %3 %4 %5 %6 %7",
                                                 "%1 %2 %3 %4 %5 %6 %7 %8",
                                                 "%1 %2 %3 %4 %5 %6 %7 %8 %9"};
    // The count is also the index of the template, so it is capped at nine; of ten sentences the
    // last is dropped.
    const std::size_t count = std::min<std::size_t>(sentences.size(), std::size(kTemplates) - 1);
    sentences.resize(count);
    return {.source = kTemplates[count],
            .arguments = {},
            .marked = false,
            .texts = std::move(sentences)};
}

namespace {

// A filled text as a sentence of its own.
std::string sentenceOf(std::string text)
{
    // Compares single bytes, so a text starting with a non-ASCII letter such as φ keeps it as it
    // is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = char(text.front() - 'a' + 'A');
    if (!text.empty() && !text.ends_with('.'))
        text += '.';
    return text;
}

} // namespace

std::string englishText(const CalcText &text)
{
    if (text.texts.empty() && !text.sentence)
        return withArguments(text.source, text.arguments);
    std::vector<std::string> arguments = text.arguments;
    for (const CalcText &inner : text.texts)
        arguments.push_back(englishText(inner));
    std::string filled = withArguments(text.source, arguments);
    return text.sentence ? sentenceOf(std::move(filled)) : filled;
}

std::string_view englishView(const CalcText &text, std::string &room)
{
    // The view points into the template or into room, so room must outlive it and stay unchanged
    // while it is read.
    if (text.arguments.empty() && text.texts.empty() && !text.sentence)
        return text.source;
    room = englishText(text);
    return room;
}

std::string translatedText(const CalcText &text, const Translate &translate, DecimalMark mark)
{
    // A template that is not marked is the same in every language.
    const std::string translated = text.marked ? translate(text.source) : std::string(text.source);
    std::vector<std::string> arguments = text.arguments;
    // The masks have one bit per argument, and shifting by 32 or more would be undefined for a
    // 32-bit unsigned. An argument with both bits set is translated only.
    for (std::size_t i = 0; i < arguments.size() && i < 32; ++i) {
        if (text.markedArguments & (1u << i))
            arguments[i] = translate(arguments[i].c_str());
        else if (text.numberArguments & (1u << i))
            arguments[i] = withDecimalMark(std::move(arguments[i]), mark);
    }
    for (const CalcText &inner : text.texts)
        arguments.push_back(translatedText(inner, translate, mark));
    std::string filled = withArguments(translated.c_str(), arguments);
    return text.sentence ? sentenceOf(std::move(filled)) : filled;
}

} // namespace tarvo
