// The calculation as read: everything a view shows of one calculation, made once from its
// numbers. The texts a person reads come as their templates and arguments (CalcText), for a view
// to translate (data/calctext.h); the values come as the rows of the row table (rows.h). The
// window, the working window, the sheet and tarvo-cli's text and JSON render a report and
// compose no text of the calculation of their own; the batch, which must be fast, takes the
// row table and the formatting row by row instead (rowValue).
#pragma once

#include "calc/calculation.h"
#include "report/rows.h"
#include "report/text.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// A note on a design check, each said once; the views arrange them in paragraphs of their own.
struct DesignNote
{
    enum class Kind {
        RequiredArea,      // what As,req is, or why there is none
        ProposedBars,      // the bars proposed for As,req, "2 D22 = 760 mm2"
        NoBarSetFits,      // no set of one size fits in one layer at d, and what to do
        BarSets,           // how the bar sets are found, with the detailing
        DisplacedConcrete, // the code's force of A's inside the stress block
        CrackingMoment,    // fr, Ig, yt and Mcr, with the clause
        MinimumSteel,      // the minimum steel: the cracking moment, or 4/3 of As,s
        Scope,             // what the check does not check
    };
    Kind kind;
    CalcText text;
};

// The notes of a check that apply to it, in the order of DesignNote::Kind.
std::vector<DesignNote> designNotes(const DesignCheck &check, const SectionData &section);

// The note of the kind, or null where the check has none.
const DesignNote *findNote(const std::vector<DesignNote> &notes, DesignNote::Kind kind);

struct DesignReport
{
    std::vector<Row> rows;           // every row of the check, none where it has no value
    std::optional<CalcText> verdict; // OK or NOT OK; none without Mu
    std::vector<CalcText> failures;  // why the check fails, one sentence each
    std::vector<CalcText> cautions;  // inputs outside the strengths the code is written for
    std::vector<DesignNote> notes;   // the notes that apply
};

struct Report
{
    std::string moment;       // the window's moment, "152.12"; empty without a result
    CalcText status;          // the window's verdict, or why there is no result
    std::vector<Row> section; // the tipe and the eight inputs, as scripts read them
    // The working values of the last pass that apply, each with its value or none (a_bal and Mn
    // in kN-m without a result, all of them for inputs refused before the search).
    std::vector<Row> working;
    CalcText balancedArea;
    std::vector<CalcText> warnings; // on the inputs; a check's cautions are the design's own

    std::optional<DesignReport> design;
};

Report buildReport(const Calculation &calculation);

// What the window's warning sign lists of a calculation: the warnings on the inputs, the design
// check's cautions on inputs outside its code, then why the check fails, as a report of it holds
// them; without building the rest of the report, for the sign follows every edit of a box.
std::vector<CalcText> cautions(const Calculation &calculation);

// The row of the id among rows, or null.
const Row *findRow(const std::vector<Row> &rows, RowId id);

// The row of the id among rows where it has a value, or null.
const Row *rowWithValue(const std::vector<Row> &rows, RowId id);

} // namespace tarvo
