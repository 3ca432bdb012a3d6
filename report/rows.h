// The row table: every value of a calculation that a view shows, one row each, named by a typed
// row id. A row knows its name for scripts (the JSON key and the CSV column), its symbol as an
// engineer writes it, its meaning, its unit, how a person reads its number, and for whom it is:
// a person, the JSON, the CSV. The text form, the JSON and the CSV of the command line, the
// working window, the sheet and the drawing all take their rows, keys and header from here, so
// they agree value for value and name for name.
//
// The rows stand in the order a hand calculation checks them: the section, the window's result,
// the working of the last pass, the design check. A view shows the rows of a group in that
// order; the CSV's columns are a list of row ids of their own (kCsvResultColumns).
#pragma once

#include "calc/calculation.h"
#include "report/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// Every row, in the order of the table.
enum class RowId : std::uint8_t {
    // The section, as the CSV gives it back and the JSON's "inputs" hold it.
    Tipe,
    B,
    H,
    DPrime,
    AsPrime,
    D,
    As,
    Fy,
    Fc,
    // The window's result: its moment, its verdict, the passes of its search (0 for inputs
    // refused before it) and the warnings on the inputs.
    Moment,
    Status,
    PassCount,
    Warnings,
    // The working values of the last pass of the search.
    Beta1,
    C,
    A,
    ABal,
    COverD,
    BlockArea,
    Cc,
    Y0,
    ArmC,
    EpsY,
    EpsSPrime,
    FsPrime,
    StateSPrime,
    Cs,      // the force of A's compressed
    TsPrime, // the force of A's stretched
    ArmSPrime,
    EpsS,
    Fs,
    StateS,
    Ts,
    ArmS,
    MomentAxis,
    SumC,
    SumT,
    DeltaF,
    MnNmm,
    Mn,
    Passes,
    // The design check to a code.
    Code,
    DesignBeta1,
    DesignMn,
    DesignC,
    EpsT,
    EpsTy,
    Phi,
    PhiMn,
    StrainClass,
    Limit,
    LimitOk,
    AsMax,
    Fr,
    Ig,
    Yt,
    Mcr,
    McrFactored,
    Mu,
    Ratio,
    AsStrength, // As,s: the least area for strength and the beam limit
    AsExempt,   // ⌈4/3·As,s⌉: exempt from the minimum steel
    MinSteelOk,
    AsFits,      // the bars of As as given
    AsPrimeFits, // the bars of A's as given
    Ok,
    AsRequired,
    AsRequiredNote,
};

inline constexpr std::size_t kRowCount = std::size_t(RowId::AsRequiredNote) + 1;

// The part of a calculation a row belongs to.
enum class RowGroup : std::uint8_t {
    Section, // the inputs as calculated
    Result,  // what the window shows
    Working, // the working of the last pass
    Design,  // the design check
};

// For whom a row is, any of them together.
enum Audience : std::uint8_t {
    kForPerson = 1, // the text form, the working window, the sheet
    kForJson = 2,
    kForCsv = 4,
};

// How a person reads a row's number.
struct Notation
{
    enum class Kind : std::uint8_t {
        None,       // no person reads it as a number of the report (the inputs, the tipe)
        Fixed,      // formatFixed with digits decimals
        Scientific, // formatScientific with digits significant digits
        Moment,     // formatMoment, the window's picture "00.00"
    };
    Kind kind = Kind::None;
    int digits = 0;
};

// Where the values of the rows come from: the parts of a calculation, each of which may be
// missing (a row of a missing part has no value).
struct RowSource
{
    const SectionData *section = nullptr;
    SectionType type = SectionType::Tipe1;
    const CapacityResult *result = nullptr;
    const std::vector<InputWarning> *warnings = nullptr;
    const DesignCheck *design = nullptr;
};

// The parts of a whole calculation.
RowSource rowSource(const Calculation &calculation);

// The value of a row for one calculation.
struct RowValue
{
    enum class Kind : std::uint8_t {
        None,      // the calculation has no such value
        Number,    // number
        Words,     // words
        Flag,      // flag, with words saying it
        Sentences, // sentences, one text each (the warnings)
    };
    Kind kind = Kind::None;
    double number = 0;
    bool flag = false;
    // As a person reads it: the words of a Words or Flag value.
    CalcText words{};
    // For scripts, where it is no English text of words (a code's key); null otherwise.
    const char *script = nullptr;
    std::vector<CalcText> sentences{};

    // Whether every view shows no value here: there is none, or the number is no finite number
    // (a_bal where d·600·β1 / (600 + fy) overflows). The row stays, as kNoValue in the texts, an
    // empty field in the CSV and null in the JSON, and without its unit.
    bool isBlank() const;
};

struct RowInfo
{
    RowId id;
    RowGroup group;
    const char *key;    // the JSON key and CSV column, ASCII: "c", "a_bal", "eps_s_prime"
    const char *symbol; // as an engineer writes it, UTF-8: "c", "a_bal", "ε's"; "" for none
    // "neutral-axis depth", marked for translation; where it holds marks (%1, …) for numbers,
    // meaningOf fills them.
    const char *meaning;
    const char *unit; // "mm", "N", or "" for a number without unit
    Notation notation;
    std::uint8_t audience; // Audience flags
    // The row's value, from the parts of a calculation that the group of the row needs.
    RowValue (*value)(const RowSource &source);
    // Whether the row belongs to the calculation at all, or null for every calculation: the
    // force of A's is named Cs compressed and T's stretched, and without a search both.
    bool (*applies)(const RowSource &source) = nullptr;
    // The meaning where it depends on the calculation (Cs of A's displacing concrete) or holds
    // numbers (calc/'s constants, as arguments), or null.
    CalcText (*meaningOf)(const RowSource &source) = nullptr;
    // Where the code states the rule of a design row (a marked text of its CodeClauses), or
    // null for a row whose rule the program names no clause for.
    const char *(*clauseOf)(DesignCode code) = nullptr;
};

// The row table, in the order of RowId.
const RowInfo &rowInfo(RowId id);

// The value of one row for the parts of a calculation, without building any other: the batch
// takes its columns so.
RowValue rowValue(RowId id, const RowSource &source);

// A row of one calculation: its id, and what the calculation makes of it.
struct Row
{
    RowId id;
    CalcText meaning;             // rowInfo(id).meaning, or the meaning of this calculation
    const char *clause = nullptr; // design rows: where the code states the rule, or null
    RowValue value{};

    const RowInfo &info() const { return rowInfo(id); }
    bool hasValue() const { return value.kind != RowValue::Kind::None; }
};

// The rows of a group that apply to the calculation, in their order, each with its value or
// none: the working values of a calculation (none at all for refused inputs, a_bal and Mn in
// kN-m none without a result), the design check (every row always, none where the check has no
// value).
std::vector<Row> rowsOf(RowGroup group, const RowSource &source);

// The value of a row as a person reads it, in English: a number in the row's notation, the
// words filled in, or kNoValue for a row whose value is blank.
std::string rowText(const Row &row);

// The value of a row as a text of the report, which a view translates: its words, or rowText
// the same in every language but for a number's decimal mark (numberText).
CalcText rowValueText(const Row &row);

// The value of a Words or Flag row for scripts: the script word, or the English of its words.
std::string scriptText(const RowValue &value);
// The same read where it stands when it can be (englishView), else kept in room.
std::string_view scriptView(const RowValue &value, std::string &room);

// How a view states a row (shownStatement): by its symbol, or by its key as the text form does;
// a row of words ("tension-controlled") as its words alone, as the sheet's design values do, or
// after its symbol; its unit the row's, or another where the view writes the value in it.
struct StatementForm
{
    bool byKey = false;
    bool wordsAlone = false;
    const char *unit = nullptr; // the row's unit where null
    // The unit as an engineer writes it (writtenUnit: "kN·m"), not as stored ("kN-m").
    bool writtenUnit = false;
};

// A row as every view states it: its symbol (or key), its value as the view reads it
// (shownValue: rowText, its words translated, its decimal mark the language's) and its unit,
// "c = 236.56 mm"; without the unit where the value is blank, "a_bal = —".
std::string shownStatement(const Row &row, const std::string &shownValue,
                           const StatementForm &form = {});

// The moment line, the result's moment (Row Moment) as shownStatement states it: "Mn = 152.12
// kN-m", moment as the view reads it.
std::string momentStatement(const std::string &moment, const StatementForm &form = {});

// Forces as a person reads them: a force row (N) in kN, to the decimals of a view's notation.
struct ForceNotation
{
    double perUnit; // N in one unit
    const char *unit;
    int decimals;
};
inline constexpr double kNPerKN = 1000;
// The drawing's labels, "Cc = 286.4 kN", and the sheet's working values, "286.40 kN".
inline constexpr ForceNotation kDrawnForces{kNPerKN, "kN", 1};
inline constexpr ForceNotation kWorkingForces{kNPerKN, "kN", 2};

// The number of a force row in notation: "286.40".
std::string forceText(const Row &row, const ForceNotation &notation);

// A force row as the drawing gives it, in kDrawnForces with mark: "Cc = 286.4 kN".
std::string forceStatement(const Row &row, DecimalMark mark = DecimalMark::Period);

// The columns of the batch's CSV, in their order: the section as read, the result and, with a
// design code, the design check. The header is the rows' keys.
inline constexpr std::array<RowId, 9> kCsvSectionColumns{RowId::Tipe,   RowId::B,       RowId::H,
                                                         RowId::DPrime, RowId::AsPrime, RowId::D,
                                                         RowId::As,     RowId::Fy,      RowId::Fc};
inline constexpr std::array<RowId, 7> kCsvResultColumns{
        RowId::Moment, RowId::Status,    RowId::C,       RowId::A,
        RowId::ABal,   RowId::PassCount, RowId::Warnings};
inline constexpr std::array<RowId, 13> kCsvDesignColumns{
        RowId::Code,       RowId::Phi,    RowId::PhiMn,      RowId::EpsT, RowId::StrainClass,
        RowId::LimitOk,    RowId::Mu,     RowId::Ratio,      RowId::Ok,   RowId::AsRequired,
        RowId::MinSteelOk, RowId::AsFits, RowId::AsPrimeFits};

// The design rows a sheet states apart from the grid of the check's values: in its verdict,
// its notes and around them.
inline constexpr std::array<RowId, 17> kSheetDesignRowsApart{
        RowId::Code,       RowId::Limit,   RowId::LimitOk,        RowId::Ok,     RowId::AsRequired,
        RowId::PhiMn,      RowId::Mu,      RowId::AsRequiredNote, RowId::Fr,     RowId::Ig,
        RowId::Yt,         RowId::Mcr,     RowId::MinSteelOk,     RowId::AsFits, RowId::AsPrimeFits,
        RowId::AsStrength, RowId::AsExempt};

// The keys of columns joined by separator: a part of the batch's header.
std::string columnHeader(std::span<const RowId> columns, char separator);

} // namespace tarvo
