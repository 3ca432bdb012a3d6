// default.txt as text, without the file: line 1 holds b, h, d', A's, d, As and line 2 fy, fc,
// comma-separated, each line ending in CR LF. The desktop reads and writes the file by these
// rules (data/inputfile.h), and the browser's page the text a person opens or saves.
#pragma once

#include "calc/section.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

// The most of a file that is read, bytes. A file of eight values is a few hundred bytes; one
// that has not given them within this limit is short, however long it is.
inline constexpr std::size_t kInputReadLimit = 1 << 20;

// The inputs at the very first start, where there is no default.txt yet: a worked section to
// begin from, in the order of kInputFields.
inline constexpr std::array<double, kInputCount> kFirstStartInputs{400, 600, 60,  226,
                                                                   520, 942, 400, 25};

// What the eight inputs of a text gave.
struct InputTextRead
{
    bool ok = false;    // all eight values were read
    bool empty = false; // the text holds nothing at all
    int valuesRead = 0; // how many values were read before the text ended
    // The values read give back all the text holds, so that writing them over it loses nothing
    // of it: each field one number (blanks around it, or zero bytes at the end of the text, as
    // an in-place write leaves them, aside), no empty field, no field after the eighth, and the
    // whole text read.
    bool whole = false;
};

// Reads the eight inputs from text, the bytes of a whole file, into section, by fields: a comma
// or a line end (CR LF, LF or CR) ends a field, blank lines are skipped, the first eight fields
// are the inputs in the order b, h, d', A's, d, As, fy, fc, and anything after them is not read.
// Each field is converted with the leading-number parse. A text with a byte-order mark is
// decoded from UTF-8, UTF-16 or UTF-32 first. cutShort says the text is the start of a longer
// file, so a field it ends in is not whole and is not read. The inputs not read are left as
// they were.
InputTextRead readInputsFromText(std::string_view text, SectionData &section,
                                 bool cutShort = false);

// The text of section in the file's two-line form, each value its numberToText.
std::string inputFileText(const SectionData &section);

} // namespace tarvo
