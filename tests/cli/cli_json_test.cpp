// tarvo-cli --json: the whole calculation, and the design check, as one JSON object.
#include "calc/balanced.h"
#include "calc/calculation.h"
#include "calc/capacity.h"
#include "calc/checks.h"
#include "calc/design.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"

#include "cli/clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>
#include <set>
#include <utility>

using namespace tarvo;
using namespace tarvo::clitest;

// Runs the program with --json, parses what it writes and holds it against the same calculation
// made directly with the library. In the tests of the whole object and of its keys, one list of
// value strings goes both to runCli and through sectionOf to the library's functions, and the two
// results are compared key by key. The tests of cautions and of non-finite numbers compare with
// fixed expectations instead. The slots share no state, and one with a _data partner runs once for
// each row of it.
class CliJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void jsonHoldsTheWholeCalculation();
    void jsonWritesNonFiniteAsNull();
    void jsonHasEveryKey_data();
    void jsonHasEveryKey();
    void jsonDesignHasExactlyItsKeys_data();
    void jsonDesignHasExactlyItsKeys();
    void jsonWarningsHoldTheCodesCautions_data();
    void jsonWarningsHoldTheCodesCautions();
};

void CliJsonTest::jsonHoldsTheWholeCalculation()
{
    // d' above the section, for a warning; a fraction that only an exact number keeps.
    const QStringList values = with(with(kWorked, 2, "-10"), 0, "400.1");
    // The other tests leave --tipe out and expect Tipe1, so asking for 2 here shows that the
    // option reaches the calculation. The calls to the library below must name Tipe2 to match.
    const Run run = runCli(QStringList{"--json", "--tipe", "2"} + values);
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    // fromJson takes the output as a single document, so stray text before or after the object is
    // a parse error. An output that is no object gives an empty one here, and the checks of its
    // keys then fail.
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const SectionData section = sectionOf(values);
    const CapacityResult result = computeCapacity(section, SectionType::Tipe2);
    QCOMPARE(json["tipe"].toInt(), 2);
    QCOMPARE(json["orientation"].toString(), QStringLiteral("the base is the compression fibre"));
    const QJsonObject inputs = json["inputs"].toObject();
    // The loop below only looks up the symbols it knows; the count is what rules out an extra
    // input.
    QCOMPARE(inputs.size(), qsizetype(kInputCount));
    // The two tables run in the same order: entry i of kInputInfo gives the JSON key, and entry i
    // of kInputFields the member of SectionData it is compared with.
    for (std::size_t i = 0; i < kInputCount; ++i)
        QCOMPARE(inputs[QLatin1String(kInputInfo[i].symbol)].toDouble(), section.*kInputFields[i]);
    // A literal, not a value from sectionOf: if the program and sectionOf both misread the number
    // in the same way, the loop above would not notice.
    QCOMPARE(inputs["b"].toDouble(), 400.1);
    QCOMPARE(json["hasResult"].toBool(), true);
    QCOMPARE(json["Mn"].toDouble(), result.Mn); // exactly, not to its hundredth
    QCOMPARE(json["momentText"].toString().toStdString(), momentText(result));
    QCOMPARE(json["statusText"].toString(), QStringLiteral("Under-reinforced Section"));

    const QJsonObject working = json["working"].toObject();
    const std::vector<Row> rows = test::workingRows(result);
    // Equal counts, with each row looked up by its key below, leave no room for a key that has no
    // row.
    QCOMPARE(std::size_t(working.size()), rows.size());
    for (const Row &row : rows) {
        const QJsonValue value = working[QLatin1String(row.info().key)];
        if (row.value.kind == RowValue::Kind::Number)
            QCOMPARE(value.toDouble(), row.value.number);
        else
            QCOMPARE(value.toString().toStdString(), rowText(row));
    }

    const BalancedArea balanced = balancedSteelArea(section, SectionType::Tipe2);
    const QJsonObject area = json["balancedArea"].toObject();
    QCOMPARE(area["text"].toString().toStdString(), englishText(balancedAreaText(balanced)));
    QCOMPARE(area["As"].toDouble(), balanced.As);

    const QJsonArray warnings = json["warnings"].toArray();
    // Exactly one: the negative d' is warned about, the fraction in b is not.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].toString(),
             QString::fromUtf8(warningText(InputWarning::CompressionSteelAboveSection)));
}

void CliJsonTest::jsonWarningsHoldTheCodesCautions_data()
{
    QTest::addColumn<QStringList>("code");
    QTest::addColumn<QStringList>("cautions");
    // The worked section with fc = 15 MPa and fy = 600 MPa.
    QTest::newRow("no code, no caution") << QStringList() << QStringList();
    QTest::newRow("SNI 03-2847-2002 names no range")
            << QStringList{"--code", "sni2847-2002"} << QStringList();
    // Both cautions are expected from one run, the one for fc before the one for fy.
    QTest::newRow("ACI 318-19 below its fc and above its fy")
            << QStringList{"--code", "aci318-19"}
            << QStringList{"ACI 318-19: fc = 15 MPa is below 17 MPa, the least strength of "
                           "structural concrete (Table 19.2.1.1); the check is made all the same",
                           "ACI 318-19: fy = 600 MPa is above 550 MPa, the greatest strength of "
                           "reinforcement for flexure (Table 20.2.2.4a); the check is made all "
                           "the same"};
}

// fc′ below 17 MPa and fy above 550 MPa are said among the warnings to the current codes, and
// the check is made all the same.
void CliJsonTest::jsonWarningsHoldTheCodesCautions()
{
    QFETCH(QStringList, code);
    QFETCH(QStringList, cautions);
    // Index 7 is fc and index 6 is fy. 15 is below 17 and 600 is above 550, so the one section
    // crosses both bounds of ACI 318-19.
    const Run run = runCli(QStringList{"--json"} + code + with(with(kWorked, 7, "15"), 6, "600"));
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QStringList warnings;
    for (const QJsonValue &warning : json["warnings"].toArray())
        warnings << warning.toString();
    // Lists are compared in order and in length, so a warning about anything else fails the row
    // too.
    QCOMPARE(warnings, cautions);
    // "design" is left out altogether without --code, not written as null. With a code, a number
    // for phiMn shows that the check was made in spite of the cautions; no --mu is needed for it.
    QCOMPARE(json.contains("design"), !code.isEmpty());
    if (!code.isEmpty())
        QVERIFY(json["design"].toObject()["phiMn"].isDouble());
}

void CliJsonTest::jsonWritesNonFiniteAsNull()
{
    // d' so deep that the moment of the compression steel is beyond the range of a double.
    const Run run = runCli(QStringList{"--json"} + with(kWorked, 2, "1e308"));
    // An overflow counts as a section without a result, status 1, and not as a wrong call, which
    // ends with 2.
    QCOMPARE(run.status, 1);
    // JSON has no way to write an infinity or a NaN. The raw bytes are searched, so a text in the
    // output that happens to hold "inf" or "nan" would fail here as well.
    QVERIFY2(!run.out.contains("inf") && !run.out.contains("nan"), run.out.constData());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The default of true makes a missing key fail; with the usual default of false it would pass
    // unnoticed.
    QCOMPARE(json["hasResult"].toBool(true), false);
    // A missing key reads as undefined, which is not null, so this asks for the key as well as for
    // its value.
    QVERIFY(json["Mn"].isNull());
    QCOMPARE(json["momentText"].toString(), QString());
    QCOMPARE(json["statusText"].toString(), QStringLiteral("No result: moment not finite"));
    QVERIFY(json["working"].toObject()["Mn_Nmm"].isNull());
    QVERIFY(json["balancedArea"].toObject().contains("As"));
    QVERIFY(json["balancedArea"].toObject()["As"].isNull());
}

void CliJsonTest::jsonHasEveryKey_data()
{
    QTest::addColumn<QStringList>("values");
    // The rows cover the ways the set of keys is chosen in the test: the worked section has the
    // keys of compressed steel, d' = 300 those of stretched steel, and d = 0 those of both, since
    // no search is made.
    QTest::newRow("a result, A's compressed") << kWorked;
    QTest::newRow("a result, A's stretched below the neutral axis") << with(kWorked, 2, "300");
    QTest::newRow("no result: a search without balance") << with(kWorked, 5, "-942");
    QTest::newRow("no result: refused, no search") << with(kWorked, 4, "0");
}

// Every key of a section's report is there: a value the section lacks is null, not left out.

void CliJsonTest::jsonHasEveryKey()
{
    QFETCH(QStringList, values);
    const Run run = runCli(QStringList{"--json"} + values);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The command line has no --tipe, so the library is asked for Tipe1.
    const Calculation calculation = calculate(sectionOf(values), SectionType::Tipe1);
    QCOMPARE(run.status, calculation.result.hasResult ? 0 : 1);

    // The keys of the report of a result whose A's is in the same state, compressed (as in
    // the worked section) or stretched; without a search, of both.
    const auto keysOf = [](const QStringList &withResult) {
        // A set, so that the comparison with the JSON's keys does not depend on the order of the
        // rows.
        std::set<std::string> keys;
        for (const Row &row :
             test::workingRows(computeCapacity(sectionOf(withResult), SectionType::Tipe1)))
            keys.insert(row.info().key);
        return keys;
    };
    const std::set<std::string> compressed = keysOf(kWorked);
    const std::set<std::string> stretched = keysOf(with(kWorked, 2, "300"));
    // Guards the two reference sections: if a change to kWorked moved either into the other state,
    // the expected keys below would be wrong without a sign.
    QVERIFY(compressed.count("Cs") == 1 && stretched.count("Ts_prime") == 1);
    // Starts from the compressed keys and changes only if needed. No passes means the state of A's
    // was never found, so the keys of both states are expected, Cs and Ts_prime alike; after a
    // search that ended with A's stretched, the stretched keys replace them.
    std::set<std::string> everyKey = compressed;
    if (calculation.result.passes == 0)
        everyKey.insert(stretched.cbegin(), stretched.cend());
    else if (!calculation.result.working.compression.compressed)
        everyKey = stretched;

    const QJsonObject working = json["working"].toObject();
    std::set<std::string> keys;
    for (const QString &key : working.keys())
        keys.insert(key.toStdString());
    QCOMPARE(keys, everyKey);
    const std::vector<Row> rows = test::workingRows(calculation.result);
    // Walks the expected keys, not the rows, because a section without a result may have no row
    // for a key that must still be written.
    for (const std::string &key : everyKey) {
        const QJsonValue value = working[QString::fromStdString(key)];
        const Row *row = test::rowOfKey(rows, key);
        const bool isNumber = row && row->value.kind == RowValue::Kind::Number;
        // Null stands for two cases: the section has no such row, or the row's number is infinite
        // or NaN. The order matters, as row is only read once it is known to be there.
        if (!row || (isNumber && !std::isfinite(row->value.number)))
            QVERIFY2(value.isNull(), key.c_str());
        else if (isNumber)
            QCOMPARE(value.toDouble(), row->value.number);
        else
            QCOMPARE(value.toString().toStdString(), rowText(*row));
    }

    const QJsonObject area = json["balancedArea"].toObject();
    QVERIFY(area.contains("As"));
    // A balanced area is a number only if one was found. For the other kinds the key stays and its
    // value is null.
    if (calculation.balanced.kind == BalancedArea::Kind::Found)
        QCOMPARE(area["As"].toDouble(), calculation.balanced.As);
    else
        QVERIFY(area["As"].isNull());
    // Both directions at once: Mn is null without a result and must not be null with one.
    QCOMPARE(json["Mn"].isNull(), !calculation.result.hasResult);
}

void CliJsonTest::jsonDesignHasExactlyItsKeys_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("SNI 2847:2019, Mu 100")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"} << kWorked;
    QTest::newRow("ACI 318-19, no Mu") << QStringList{"--code", "aci318-19"} << kWorked;
    // The rows with this code are the ones that expect As_max with a result; the other two codes
    // give a strain class instead.
    QTest::newRow("SNI 03-2847-2002, Mu 120")
            << QStringList{"--code", "sni2847-2002", "--mu", "120"} << kWorked;
    // 1e6 is a demand beyond any steel area, so this row reaches the case where the required area
    // has a note to explain it.
    QTest::newRow("Mu no area can carry")
            << QStringList{"--code", "aci318-19", "--mu", "1e6"} << kWorked;
    QTest::newRow("no result: refused, no search")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"} << with(kWorked, 4, "0");
    QTest::newRow("no result, no Mu")
            << QStringList{"--code", "sni2847-2002"} << with(kWorked, 5, "-942");
}

// "design" holds exactly its keys, each the check's value to the last bit, null where the
// check has none; without a result all are null but the code, the limit's words, Mu as given,
// ok (false) and the note.

void CliJsonTest::jsonDesignHasExactlyItsKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);
    const Run run = runCli(QStringList{"--json"} + arguments + values);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject design = json["design"].toObject();

    const QStringList keys{"code",         "beta1",
                           "Mn",           "c",
                           "eps_t",        "eps_ty",
                           "phi",          "phiMn",
                           "class",        "limit",
                           "limit_ok",     "As_max",
                           "fr",           "Ig",
                           "yt",           "Mcr",
                           "Mu",           "ratio",
                           "min_steel_ok", "ok",
                           "As_required",  "As_required_note",
                           "bars",         "bars_As",
                           "bars_As_prime"};
    // QJsonObject::keys() comes back sorted, so the list, kept above in an order that reads well,
    // is sorted in a copy. Comparing the whole lists finds a surplus key as well as a missing one.
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    QCOMPARE(design.keys(), sortedKeys);

    // The value is the argument after the option. Each row must have --code: without it indexOf
    // gives -1, and the sum would point at the first argument.
    const qsizetype codeAt = arguments.indexOf("--code") + 1;
    // The optional is dereferenced without a test, so a row may only name a code that
    // parseDesignCode knows.
    const DesignCode code = *parseDesignCode(arguments[codeAt].toStdString());
    const qsizetype muAt = arguments.indexOf("--mu");
    // No --mu gives an empty optional, not 0: a demand of zero and no demand are different cases
    // for the check.
    const std::optional<double> Mu
            = muAt < 0 ? std::nullopt : std::optional<double>(arguments[muAt + 1].toDouble());
    const DesignCheck check = checkDesign(sectionOf(values), SectionType::Tipe1, code, Mu);
    // A failing QCOMPARE or QVERIFY2 returns from the lambda only, so the failure is recorded and
    // the remaining keys are still compared. An empty optional must be written as null, and a key
    // that is missing fails.
    const auto number = [&design](const char *key, const std::optional<double> &value) {
        if (value)
            QCOMPARE(design[key].toDouble(), *value);
        else
            QVERIFY2(design[key].isNull(), key);
    };
    // The condition asks whether there is a verdict at all, not whether it is true; a verdict of
    // false must be written as false and not as null.
    const auto flag = [&design](const char *key, const std::optional<bool> &value) {
        if (value)
            QCOMPARE(design[key].toBool(), *value);
        else
            QVERIFY2(design[key].isNull(), key);
    };
    QCOMPARE(design["code"].toString(), QLatin1String(designCodeInfo(code).key));
    number("beta1", check.beta1);
    number("Mn", check.Mn);
    number("c", check.c);
    number("eps_t", check.epsT);
    number("eps_ty", check.epsTy);
    number("phi", check.phi);
    number("phiMn", check.phiMn);
    if (check.strainClass)
        QCOMPARE(design["class"].toString(), QLatin1String(strainClassWord(*check.strainClass)));
    else
        QVERIFY(design["class"].isNull());
    QCOMPARE(design["limit"].toString().toStdString(), englishText(beamLimitText(check)));
    flag("limit_ok", check.limitOk);
    number("As_max", check.AsMax);
    // Takes a pointer to a member of CrackingMoment, so one lambda serves fr, Ig and yt. Without a
    // cracking moment it gives an empty optional, which number() expects as null.
    const auto cracking = [&check](double CrackingMoment::*value) -> std::optional<double> {
        return check.cracking ? std::optional<double>((*check.cracking).*value) : std::nullopt;
    };
    number("fr", cracking(&CrackingMoment::fr));
    number("Ig", cracking(&CrackingMoment::Ig));
    number("yt", cracking(&CrackingMoment::yt));
    number("Mcr", check.Mcr);
    // Compared with the argument itself, not with the check, as Mu is repeated even where there is
    // no result.
    number("Mu", Mu);
    number("ratio", check.ratio);
    std::optional<double> AsRequired;
    if (check.required.As)
        AsRequired = double(*check.required.As);
    number("As_required", AsRequired);
    QCOMPARE(design["As_required_note"].toString().toStdString(),
             englishText(requiredAreaText(check.required)));
    // The comparison above would pass with two empty texts, so the note is also required to say
    // something, with or without an area.
    QVERIFY(!design["As_required_note"].toString().isEmpty());
    flag("min_steel_ok", check.minimumSteelOk);
    // The bars proposed for As,req, and the bars of As and of A's as given: {count, diameter,
    // area}, or null where no set fits or the area needs none.
    for (const auto &[key, layer] :
         {std::pair{"bars", &check.requiredBars}, std::pair{"bars_As", &check.tensionBars},
          std::pair{"bars_As_prime", &check.compressionBars}}) {
        // Two optionals are passed in turn: the layer itself may be absent, and a layer that is
        // there may have no bars proposed. Either one means null.
        if (*layer && (*layer)->proposed) {
            const BarSet &bars = *(*layer)->proposed;
            const QJsonObject set = design[key].toObject();
            // The keys are listed in sorted order, as QJsonObject gives them.
            QCOMPARE(set.keys(), (QStringList{"area", "count", "diameter"}));
            QCOMPARE(set["count"].toInteger(), bars.count);
            QCOMPARE(set["diameter"].toInt(), bars.db);
            QCOMPARE(set["area"].toDouble(), bars.area);
        } else {
            QVERIFY2(design[key].isNull(), key);
        }
    }

    const bool hasResult = json["hasResult"].toBool();
    if (!hasResult) {
        // Compared as a JSON value because toBool() would also turn a null into false, and here
        // null would be wrong.
        QCOMPARE(design["ok"], QJsonValue(false));
        for (const char *key : {"beta1", "Mn", "c", "eps_t", "phi", "phiMn", "limit_ok", "Mcr",
                                "ratio", "As_required"})
            QVERIFY2(design[key].isNull(), key);
    } else {
        flag("ok", check.ok);
        // Without Mu there is nothing to compare the strength with, so "ok" is null; with Mu it is
        // a plain true or false.
        QCOMPARE(design["ok"].isNull(), !Mu.has_value());
        // fc ≤ 28 MPa: every code's Mn is the window's to the last bit where A's lies outside
        // the block; inside, it displaces concrete and Mn is less.
        QCOMPARE(design["Mn"].toDouble() == json["Mn"].toDouble(),
                 !check.capacity.working.compression.displacesConcrete);
        // With a result, class and As_max exclude each other: SNI 03-2847-2002 has As_max and no
        // class, the other codes a class and no As_max.
        QCOMPARE(design["class"].isNull(), code == DesignCode::Sni2847_2002);
        QCOMPARE(design["As_max"].isNull(), code != DesignCode::Sni2847_2002);
    }
}

QTEST_MAIN(CliJsonTest)
#include "cli_json_test.moc"
