// Sections as the calculation tests write them: one input changed on a section, the first
// worked section.
#pragma once

#include "calc/section.h"

namespace tarvo::test {

// section with the input field set to value, the others as they are.
inline SectionData with(SectionData section, double SectionData::*field, double value)
{
    section.*field = value;
    return section;
}

// The first worked section, its inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
inline SectionData firstWorkedCase()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

} // namespace tarvo::test
