// Sections as the calculation tests write them: one input changed on a section.
#pragma once

#include "calc/section.h"

namespace tarvo::test {

// section with the input field set to value, the others as they are.
inline SectionData with(SectionData section, double SectionData::*field, double value)
{
    section.*field = value;
    return section;
}

} // namespace tarvo::test
