// The words of the design check: the codes' keys and names, the note on the bar sets and what to
// do where no set for As,req fits at d.
#include "calc/design.h"
#include "report/designwords.h"
#include "report/vocabulary.h"

#include "support/sections.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tarvo;

namespace {

using test::with;

SectionData workedSection()
{
    return test::firstWorkedCase();
}

constexpr DesignCode sni2019 = DesignCode::Sni2847_2019;
constexpr DesignCode aci = DesignCode::Aci318_19;
constexpr DesignCode sni2002 = DesignCode::Sni2847_2002;

TEST(DesignCodes, KeysNamesAndTheDefault)
{
    ASSERT_EQ(kDesignCodes.size(), 3u);
    EXPECT_STREQ(designCodeInfo(sni2019).key, "sni2847-2019");
    EXPECT_STREQ(designCodeInfo(sni2019).name, "SNI 2847:2019 (follows ACI 318M-14)");
    EXPECT_STREQ(designCodeInfo(aci).key, "aci318-19");
    EXPECT_STREQ(designCodeInfo(aci).name, "ACI 318-19");
    EXPECT_STREQ(designCodeInfo(sni2002).key, "sni2847-2002");
    EXPECT_STREQ(designCodeInfo(sni2002).name, "SNI 03-2847-2002");
    EXPECT_EQ(kDefaultDesignCode, sni2019);
    for (const DesignCodeInfo &info : kDesignCodes) {
        EXPECT_EQ(parseDesignCode(info.key), info.code) << info.key;
        EXPECT_EQ(designCodeInfo(info.code).code, info.code);
    }
    for (const char *text : {"", "SNI2847-2019", "sni2847-2019 ", "aci318", "sni2847",
                             "SNI 2847:2019 (follows ACI 318M-14)"}) {
        EXPECT_EQ(parseDesignCode(text), std::nullopt) << text;
    }
}

TEST(Design, BarSetNoteStatesTheDetailing)
{
    EXPECT_EQ(englishText(barSetNoteText()),
              "An indication: for each size the fewest bars that reach the area, 2 at least along "
              "the base, 1 in the stirrup's apex corner; one layer holds them where the chord at "
              "their depth of the section inset by cc + ds + db/2 is at least (n − 1)·(db + s), s "
              "= max(25 mm, db, 4/3·dagg); cc = 40 mm, ds = 10 mm, dagg = 20 mm.");
}

// What to do where no set for As,req fits at d: base up a set fits higher, where the section is
// wider; apex up below the cover's reach, higher too; in a section too small for any, nowhere.
TEST(Design, NoSetForTheRequiredAreaSaysWhatToDo)
{
    const auto advice = [](const SectionData &s, SectionType type, double Mu) {
        const DesignCheck check = checkDesign(s, type, sni2019, Mu);
        if (!check.requiredBars || check.requiredBars->fits())
            return std::string("a set that fits, or none asked for");
        return englishText(noBarSetFitsText(*check.requiredBars));
    };
    EXPECT_EQ(advice(workedSection(), SectionType::Tipe2, 100),
              "no set fits in one layer at d = 520 mm: reduce d and calculate again");
    EXPECT_EQ(advice(with(workedSection(), &SectionData::d, 560), SectionType::Tipe1, 100),
              "no set fits in one layer at d = 560 mm: reduce d and calculate again");
    EXPECT_EQ(advice(sectionWithInputs({100, 150, 30, 0, 120, 100, 400, 25}), SectionType::Tipe1,
                     0.5),
              "no set fits in one layer at d = 120 mm, nor at any depth of the section");
    // Apex up a set that fits only deeper than d: a wide, flat triangle with d near the apex.
    BarLayer shallow = barLayer(workedSection(), SectionType::Tipe1, 600, 100, BarSide::Base);
    ASSERT_EQ(shallow.elsewhereIs, BarsElsewhere::Deeper);
    EXPECT_EQ(englishText(noBarSetFitsText(shallow)),
              "no set fits in one layer at d = 100 mm: increase d and calculate again");
}

} // namespace
