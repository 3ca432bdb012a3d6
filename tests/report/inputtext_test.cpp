// default.txt's text without the file: the encodings a byte-order mark names, a character the
// text ends within, and the text written back. The file's own cases (its fields, its limit, a
// save in place) are in tests/data.
#include "report/inputtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvo;

namespace {

const std::string kAscii = "300,600,50\r\n400,540,1200.5\r\n420,30\r\n";

// kAscii in UTF-16 or UTF-32 after its byte-order mark.
std::string inUnits(const std::string &ascii, int size, bool bigEndian)
{
    std::string mark = size == 2 ? "\xfe\xff" : std::string("\x00\x00\xfe\xff", 4);
    if (!bigEndian)
        mark.assign(mark.rbegin(), mark.rend());
    std::string text = mark;
    for (const char c : ascii) {
        std::string unit(std::size_t(size), '\0');
        unit[bigEndian ? std::size_t(size - 1) : 0] = c;
        text += unit;
    }
    return text;
}

} // namespace

TEST(InputText, ReadsTheTextAByteOrderMarkNames)
{
    struct Case
    {
        const char *name;
        std::string text;
    };
    const Case cases[] = {
            {"plain bytes", kAscii},
            {"UTF-8 with its mark", "\xef\xbb\xbf" + kAscii},
            {"UTF-16 big-endian", inUnits(kAscii, 2, true)},
            {"UTF-16 little-endian", inUnits(kAscii, 2, false)},
            {"UTF-32 big-endian", inUnits(kAscii, 4, true)},
            {"UTF-32 little-endian", inUnits(kAscii, 4, false)},
    };
    for (const Case &c : cases) {
        SectionData section;
        const InputTextRead read = readInputsFromText(c.text, section);
        EXPECT_TRUE(read.ok) << c.name;
        EXPECT_TRUE(read.whole) << c.name;
        EXPECT_EQ(section.As, 1200.5) << c.name;
        EXPECT_EQ(section.fc, 30) << c.name;
    }
}

TEST(InputText, ACharacterTheTextEndsWithinIsNotRead)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool whole;
    };
    // A decoder keeps the start of a character for the text to come: after the last value it
    // is nothing, and the file reads whole; a whole character there is text, and it does not.
    const Case cases[] = {
            {"UTF-8 cut after its first byte", "\xef\xbb\xbf" + kAscii + "\xe2\x82", true},
            {"UTF-8 whole", "\xef\xbb\xbf" + kAscii + "\xe2\x82\xac", false},
            {"UTF-16 cut in its unit", inUnits(kAscii, 2, false) + "\x31", true},
            {"UTF-16 with a lone surrogate", inUnits(kAscii, 2, false) + std::string("\x00\xd8", 2),
             false},
            {"UTF-32 cut in its unit", inUnits(kAscii, 4, true) + std::string("\x00\x00", 2), true},
    };
    for (const Case &c : cases) {
        SectionData section;
        const InputTextRead read = readInputsFromText(c.text, section);
        EXPECT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.whole, c.whole) << c.name;
        EXPECT_EQ(section.fc, 30) << c.name;
    }
}

TEST(InputText, WritesWhatItReadsBack)
{
    const SectionData section{400, 600, 60, 226, 520, 942.5, 400, 1e-6};
    const std::string text = inputFileText(section);
    EXPECT_EQ(text, "400,600,60,226,520,942.5\r\n400,1e-06\r\n");
    SectionData read;
    EXPECT_TRUE(readInputsFromText(text, read).whole);
    EXPECT_EQ(read.As, 942.5);
    EXPECT_EQ(read.fc, 1e-6);
}
