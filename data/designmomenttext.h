// The text of the working window's Mu box: the design moment Mu in kN-m, a number of 0 or more
// with a period or a comma as the decimal mark, since the box is new and follows the decimal
// mark people type rather than the stored boxes' rule; and by the same rule the texts of the
// boxes of the bars' detailing, each a size in mm.
#pragma once

#include <QString>

#include <optional>

namespace tarvo {

struct DesignMomentText
{
    bool valid = true;           // empty, or a design moment
    std::optional<double> MuKNm; // kN-m; none for an empty or an invalid text
};

// Reads text, blanks around it ignored: empty is no Mu and valid; one number (the strict parse,
// parseStrictNumber, with its one comma or period as the decimal mark) that isDesignMoment
// takes is Mu; any other text is no Mu and not valid.
DesignMomentText readDesignMomentText(const QString &text);

struct DetailingSizeText
{
    bool valid = true;        // empty, or a size
    std::optional<double> mm; // none for an empty or an invalid text
};

// Reads the text of a detailing box as readDesignMomentText reads Mu, a number that
// isDetailingSize takes being the size.
DetailingSizeText readDetailingSizeText(const QString &text);

} // namespace tarvo
