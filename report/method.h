// The method of a calculation in a few lines, with the constants it uses and the values of its
// last pass, as the sheet and the browser's sheet state it: the window's own, or to a code with
// each rule's clause.
#pragma once

#include "report/designwords.h"
#include "report/report.h"
#include "report/text.h"

#include <vector>

namespace tarvo {

// A line of the method: its pieces, each a text of its own, written one after another.
using MethodLine = std::vector<CalcText>;

// The window's method: strain compatibility, the stress block with β1, the stress block of the
// orientation type with its area and the depth of its force, the steel, the search, the failure
// mode and, where the report has a result, Mn as the moment of the forces, with the values of
// the report's last pass.
std::vector<MethodLine> methodLines(SectionType type, const Report &report);

// The method to a code: its rules, each with its clauses where the program names them, the
// stress block of the orientation, the search and the failure mode as the window's method has
// them, in short, and with the report's check the net tensile strain and φ, then Mn as the
// moment of the forces.
std::vector<MethodLine> methodLines(DesignCode code, SectionType type, const Report &report);

} // namespace tarvo
