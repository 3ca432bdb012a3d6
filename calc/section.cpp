#include "section.h"

namespace tarvo {

SectionData sectionWithInputs(const std::array<double, kInputCount> &inputs)
{
    SectionData section;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        section.*kInputFields[i] = inputs[i];
    return section;
}

SectionType sectionTypeFromTab(int tabIndex)
{
    return tabIndex == 0 ? SectionType::Tipe1 : SectionType::Tipe2;
}

double Beta1(double fc)
{
    if (fc <= 30)
        return 0.85;
    if (fc > 58)
        return 0.65;
    double t = (fc - 30) * 0.05;
    t = t / 7;
    return 0.85 - t;
}

double fSteel(const SectionData &section, double reg)
{
    const double Es = 200000; // modulus of the steel, MPa
    if (reg < section.fy / Es)
        return Es * reg;
    return section.fy;
}

void HitungBlokDesak(const SectionData &section, SectionType type, double a, double &Cc, double &y0)
{
    const double b = section.b;
    const double h = section.h;
    const double fc = section.fc;

    if (type == SectionType::Tipe1) {
        // A triangle similar to the section, apex at the compression fibre.
        const double r = (2 * h) / b;
        Cc = ((0.85 * fc) * (a * a)) / r;
        y0 = (2 * a) / 3;
        return;
    }

    // Base at the compression fibre: a trapezoid, taken as a rectangle of the width w at
    // depth a plus the two side triangles, which are wide at the compression fibre.
    const double w = b - (a * b) / h;
    const double A1 = a * w;
    const double A2 = (0.5 * a) * (b - w);
    const double Ac = A1 + A2;
    const double Q = (A1 * a) / 2 + (A2 * a) / 3;
    y0 = Q / Ac;
    Cc = (Ac * 0.85) * fc;
}

} // namespace tarvo
