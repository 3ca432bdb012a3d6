/*
 * Turns a finished calculation into the rows and sentences a view shows. buildReport wraps the
 * calculation in a RowSource, takes the rows group by group from the row table and adds the
 * sentences; the design part is filled only where the calculation holds a design check. cautions
 * gathers the same sentences without building the rows. The find functions point into the caller's
 * vector, so their result holds only while that vector lives unchanged.
 */
#include "report/report.h"

#include "report/designwords.h"
#include "report/findings.h"
#include "report/vocabulary.h"

#include <algorithm>

namespace tarvo {

std::vector<DesignNote> designNotes(const DesignCheck &check, const SectionData &section)
{
    using Kind = DesignNote::Kind;
    // The pushes below follow the order of DesignNote::Kind, which the header promises; a new note
    // goes in at the place of its kind.
    std::vector<DesignNote> notes{{Kind::RequiredArea, requiredAreaText(check.required)}};
    if (const std::optional<BarLayer> &bars = check.requiredBars) {
        if (bars->proposed)
            notes.push_back({Kind::ProposedBars, barSetText(*bars->proposed)});
        else
            notes.push_back({Kind::NoBarSetFits, noBarSetFitsText(*bars)});
        notes.push_back({Kind::BarSets, barSetNoteText(check.detailing)});
    }
    notes.push_back({Kind::DisplacedConcrete, {kDisplacedConcreteRule}});
    if (check.cracking)
        notes.push_back({Kind::CrackingMoment, crackingMomentText(check, section)});
    notes.push_back({Kind::MinimumSteel, minimumSteelNoteText(check.code)});
    notes.push_back({Kind::Scope, {kScopeLine}});
    return notes;
}

const DesignNote *findNote(const std::vector<DesignNote> &notes, DesignNote::Kind kind)
{
    const auto note = std::find_if(notes.cbegin(), notes.cend(),
                                   [kind](const DesignNote &n) { return n.kind == kind; });
    return note == notes.cend() ? nullptr : &*note;
}

Report buildReport(const Calculation &calculation)
{
    const RowSource source = rowSource(calculation);
    Report report;
    report.moment = momentText(calculation.result);
    report.status = statusText(calculation.result);
    report.section = rowsOf(RowGroup::Section, source);
    report.working = rowsOf(RowGroup::Working, source);
    report.balancedArea = balancedAreaText(calculation.balanced);
    report.warnings = rowValue(RowId::Warnings, source).sentences;
    if (const std::optional<DesignCheck> &check = calculation.design) {
        DesignReport &design = report.design.emplace();
        design.rows = rowsOf(RowGroup::Design, source);
        // check->ok is itself an optional: the outer test asks whether there is a verdict,
        // *check->ok which one it is. The outer test alone would write a failed check as OK.
        if (check->ok)
            design.verdict = CalcText{*check->ok ? kDesignOk : kDesignNotOk};
        design.failures = designFailureTexts(*check);
        design.cautions = codeRangeTexts(*check, calculation.section);
        design.notes = designNotes(*check, calculation.section);
    }
    return report;
}

std::vector<CalcText> cautions(const Calculation &calculation)
{
    // The warnings row also brings the sentence on a search for As,req that stopped at its bound,
    // so this list begins with the same lines as Report::warnings.
    std::vector<CalcText> lines = rowValue(RowId::Warnings, rowSource(calculation)).sentences;
    if (calculation.design) {
        for (const std::vector<CalcText> &more :
             {codeRangeTexts(*calculation.design, calculation.section),
              designFailureTexts(*calculation.design)})
            lines.insert(lines.end(), more.cbegin(), more.cend());
    }
    return lines;
}

const Row *findRow(const std::vector<Row> &rows, RowId id)
{
    const auto row
            = std::find_if(rows.cbegin(), rows.cend(), [id](const Row &r) { return r.id == id; });
    return row == rows.cend() ? nullptr : &*row;
}

const Row *rowWithValue(const std::vector<Row> &rows, RowId id)
{
    const Row *row = findRow(rows, id);
    return row && row->hasValue() ? row : nullptr;
}

} // namespace tarvo
