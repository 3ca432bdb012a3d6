// default.txt, the file that keeps the eight inputs between runs: line 1 holds b, h, d', A's,
// d, As and line 2 fy, fc, comma-separated, each line ending in CR LF.
#pragma once

#include "data/safesave.h"
#include "calc/section.h"
#include "report/inputtext.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string_view>

namespace tarvo {

// The file's name, resolved against the working directory each time it is opened.
inline constexpr const char *kInputFileName = "default.txt";

// Where the text of a file that was not read whole is kept before the file is written again:
// its name with this after it, default.txt.bak.
inline constexpr const char *kBackupSuffix = ".bak";

// The most of a file that is read, bytes (kInputReadLimit).
inline constexpr qint64 kReadLimit = qint64(kInputReadLimit);

// What a read found in a regular file, so that it can be kept as it was read (keepReadText).
struct ReadText
{
    QByteArray bytes;      // the file's bytes: all of them, or the first kReadLimit + 1
    bool cutShort = false; // the file went on past kReadLimit bytes
    qint64 size = 0;       // the file's size and its last change, as the read found them
    QDateTime modified;
};

struct ReadOutcome
{
    bool ok = false;       // all eight values were read
    bool missing = false;  // there is no such file
    bool readable = false; // the file is a regular file and could be read
    bool empty = false;    // the file holds nothing at all
    int valuesRead = 0;    // how many values were read before the file ended or failed
    QString error;         // why reading failed, for the user; empty when ok
    // The values read give back all the file holds, so that writing them over it loses nothing
    // of it: each field one number (blanks around it, or zero bytes at the end of the file, as
    // an in-place write leaves them, aside), no empty field, no field after the eighth, and the
    // whole file read. False where the file is not readable.
    bool whole = false;
    ReadText text; // what was read, where the file is readable
};

// Reads the eight inputs of the file at path into section by the rules of readInputsFromText
// (report/inputtext.h). Only a regular file is read (a link is followed), and only its first
// kReadLimit bytes. On failure section holds the values read before it; the others are left as
// they were.
ReadOutcome readInputFile(const QString &path, SectionData &section);

// Reads the eight inputs from text, the bytes of a whole file, by the same rules; name stands
// for the file in the error. cutShort says the text is the start of a longer file, so a field
// it ends in is not whole and is not read.
ReadOutcome readInputText(std::string_view text, SectionData &section, const QString &name,
                          bool cutShort = false);

// Writes the eight inputs of section to path in the two-line form. The old file is replaced
// only once the new one is complete, so a failed write never leaves a truncated file; only
// where the folder does not allow a new file beside it is the file written in place, by the
// steps of saveWholeFile. Those never leave less than one whole set of values, as read by
// readInputFile: the old text followed by zero bytes reads as the old values (a value goes up
// to its first byte that is no part of a number), and the new text followed by an old tail
// reads as the new values, since its eighth value ends in the text's own line end and nothing
// after the eighth is read. Anything at path that is not a regular file (a link is followed)
// is left as it is and the write fails. A file that holds the very text already is not
// written again.
WriteOutcome writeInputFile(const QString &path, const SectionData &section);

struct KeepOutcome
{
    bool ok = false;      // the text is kept
    bool changed = false; // the file no longer holds the text read: nothing was kept
    QString error;        // why the text could not be kept; empty otherwise
};

// Keeps the text of the file at path as read (read, from readInputFile) in path with
// kBackupSuffix after it (default.txt.bak), before the file is written over: only if the file
// still holds that text. Where another program has written it since, the text read is no
// longer there to keep, and an older backup is left as it is (changed). The backup is written
// like the file itself (saveWholeFile): a link in its place is replaced, never written through.
// A file longer than kReadLimit is copied whole as it is, where its first bytes, its size and its
// last change are those the read found.
KeepOutcome keepReadText(const QString &path, const ReadText &read);

// bacaData: reads default.txt of the working directory into the inputs of section.
ReadOutcome bacaData(SectionData &section);

// saveData: writes the inputs of section to default.txt of the working directory.
WriteOutcome saveData(const SectionData &section);

// keepReadText for default.txt of the working directory: to default.txt.bak there.
KeepOutcome keepReadData(const ReadText &read);

} // namespace tarvo
