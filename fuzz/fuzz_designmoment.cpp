// The text of the working window's Mu box: a text is a design moment exactly when, blanks
// around it ignored and its comma read as a decimal point, it is one number that the strict
// parse takes and a design moment can be; an empty text is no Mu and no fault; a comma and a
// period read alike. The boxes of the bars' detailing read their sizes by the same rule.
#include "data/designmomenttext.h"

#include "calc/design.h"
#include "data/numbertext.h"

#include "require.h"

#include <cstdint>
#include <string_view>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const DesignMomentText read = readDesignMomentText(text);
    require(read.valid || !read.MuKNm, "an invalid text gives no Mu");
    require(!read.MuKNm || isDesignMoment(*read.MuKNm), "a Mu read is a design moment");

    QString number = text.trimmed();
    require((read.valid && !read.MuKNm) == number.isEmpty(), "only an empty text is no Mu");

    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray utf8 = number.toUtf8();
    const std::optional<double> strict
            = parseStrictNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!number.isEmpty()) {
        const bool expected = strict && isDesignMoment(*strict);
        require(read.MuKNm.has_value() == expected,
                "a text is Mu exactly when it is one number of 0 or more");
        require(!read.MuKNm || *read.MuKNm == *strict, "Mu is the number of the text");
    }

    QString withCommas = text;
    withCommas.replace(QLatin1Char('.'), QLatin1Char(','));
    const DesignMomentText commas = readDesignMomentText(withCommas);
    require(commas.valid == read.valid && commas.MuKNm == read.MuKNm, "a comma reads as a period");

    const DetailingSizeText detailing = readDetailingSizeText(text);
    require(detailing.valid == read.valid && detailing.mm == read.MuKNm,
            "a size reads as a design moment does");
    require(!detailing.mm || isDetailingSize(*detailing.mm), "a size read is a size");
    return 0;
}
