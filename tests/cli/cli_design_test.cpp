// tarvo-cli --code and --mu: the design check's arguments, its rows after the window's texts,
// the worked section against the hand calculation, the detailing of the bars, and every
// output with the check left out again.
#include "cli/batch.h"

#include "calc/design.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"

#include "cli/clirun.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

using namespace tarvo;
using namespace tarvo::clitest;

class CliDesignTest : public QObject
{
    Q_OBJECT

private slots:
    void designArgumentsAreChecked_data();
    void designArgumentsAreChecked();
    void designTextListsTheDesignRows_data();
    void designTextListsTheDesignRows();
    void designTextOfTheWorkedSectionByHand_data();
    void designTextOfTheWorkedSectionByHand();
    void detailingOptionsPlaceTheBars_data();
    void detailingOptionsPlaceTheBars();
    void withoutCodeOutputIsTheOutputWithTheCheckLeftOut_data();
    void withoutCodeOutputIsTheOutputWithTheCheckLeftOut();
};

void CliDesignTest::designArgumentsAreChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("err");

    const QByteArray codes = "sni2847-2019, aci318-19 or sni2847-2002";
    QTest::newRow("an unknown code") << QStringList{"--code", "aci318-14"} + kWorked
                                     << "tarvo-cli: --code: \"aci318-14\" is not " + codes + "\n";
    QTest::newRow("a code in capitals") << QStringList{"--code", "SNI2847-2019"}
                    + kWorked << "tarvo-cli: --code: \"SNI2847-2019\" is not " + codes + "\n";
    QTest::newRow("an empty code")
            << QStringList{"--code="} + kWorked << "tarvo-cli: --code: \"\" is not " + codes + "\n";
    QTest::newRow("a decimal comma in Mu") << QStringList{"--code", "aci318-19", "--mu", "12,5"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"12,5\" is not a number\n");
    QTest::newRow("Mu with its unit") << QStringList{"--mu", "100kNm"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"100kNm\" is not a number\n");
    QTest::newRow("Mu empty") << QStringList{"--mu="} + kWorked
                              << QByteArray("tarvo-cli: --mu: \"\" is not a number\n");
    QTest::newRow("Mu infinite") << QStringList{"--mu", "inf"} + kWorked
                                 << QByteArray("tarvo-cli: --mu: \"inf\" is not a number\n");
    QTest::newRow("Mu beyond a double") << QStringList{"--mu", "1e400"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"1e400\" is not a number\n");
    QTest::newRow("Mu negative")
            << QStringList{"--code", "sni2847-2002", "--mu", "-5"} + kWorked
            << QByteArray("tarvo-cli: --mu: \"-5\": Mu is a number of 0 kN-m or more.\n");
    QTest::newRow("Mu without its value") << kWorked + QStringList{"--mu"}
                                          << QByteArray("tarvo-cli: Missing value after '--mu'.\n");
    QTest::newRow("Mu with a batch, whose Mu is a column")
            << QStringList{"--batch", "-", "--code", "aci318-19", "--mu", "100"}
            << QByteArray("tarvo-cli: --batch and --mu do not go together\n");
    QTest::newRow("a cover with its unit") << QStringList{"--cover", "40mm"}
                    + kWorked << QByteArray("tarvo-cli: --cover: \"40mm\" is not a number\n");
    QTest::newRow("a negative stirrup")
            << QStringList{"--code", "aci318-19", "--stirrup", "-10"} + kWorked
            << QByteArray("tarvo-cli: --stirrup: \"-10\": A size of the bars' detailing (cc, ds, "
                          "dagg) is a number of 0 mm or more.\n");
    QTest::newRow("an aggregate beyond a double") << QStringList{"--aggregate", "1e400"}
                    + kWorked << QByteArray("tarvo-cli: --aggregate: \"1e400\" is not a number\n");
    QTest::newRow("a cover with a batch, which proposes no bars")
            << QStringList{"--batch", "-", "--code", "aci318-19", "--cover", "50"}
            << QByteArray("tarvo-cli: --batch and --cover do not go together\n");
    QTest::newRow("an unknown code with a batch")
            << QStringList{"--batch", "-", "--code", "x"}
            << "tarvo-cli: --code: \"x\" is not " + codes + "\n";
    QTest::newRow("a project without a sheet") << QStringList{"--project", "Tower A"}
                    + kWorked << QByteArray("tarvo-cli: --project goes only with --sheet\n");
    QTest::newRow("a revision with a batch")
            << QStringList{"--batch", "-", "--revision", "B"}
            << QByteArray("tarvo-cli: --revision goes only with --sheet\n");
}

// A wrong code or Mu is one line and the status of wrong arguments, and nothing is printed.

void CliDesignTest::designArgumentsAreChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, err);
    const Run run = runCli(arguments, kSchedule);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
}

void CliDesignTest::designTextListsTheDesignRows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("Mu"); // -1 for none

    const auto codeOf = [](DesignCode code) { return int(code); };
    for (const DesignCodeInfo &info : kDesignCodes) {
        const QString key = QLatin1String(info.key);
        QTest::addRow("%s, no Mu", info.key)
                << QStringList{"--code", key} << kWorked << codeOf(info.code) << -1.0;
        QTest::addRow("%s, Mu 100 kN-m", info.key) << QStringList{"--code", key, "--mu", "100"}
                                                   << kWorked << codeOf(info.code) << 100.0;
        QTest::addRow("%s, Mu no area can carry", info.key)
                << QStringList{"--mu", "1e6", "--code", key} << kWorked << codeOf(info.code) << 1e6;
        QTest::addRow("%s, no result", info.key)
                << QStringList{"--code", key, "--mu", "100"} << with(kWorked, 4, "0")
                << codeOf(info.code) << 100.0;
    }
    QTest::newRow("Mu without a code: the default code")
            << QStringList{"--mu", "0"} << kWorked << codeOf(kDefaultDesignCode) << 0.0;
    QTest::newRow("base compressed, fc above 28 MPa")
            << QStringList{"--tipe", "2", "--code", "aci318-19", "--mu", "150.5"}
            << with(kWorked, 7, "40") << codeOf(DesignCode::Aci318_19) << 150.5;
    QTest::newRow("with the working, the design rows come first")
            << QStringList{"--working", "--code", "sni2847-2002"} << kWorked
            << codeOf(DesignCode::Sni2847_2002) << -1.0;
}

// After the window's two texts, one "<key> = <value> <unit>" line per design row of the
// check, in their order, the rows for people included; then the working when asked for.

void CliDesignTest::designTextListsTheDesignRows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);
    QFETCH(int, code);
    QFETCH(double, Mu);
    const bool working = arguments.contains("--working");
    const SectionType type = arguments.contains("--tipe") ? SectionType::Tipe2 : SectionType::Tipe1;
    const Run run = runCli(arguments + values);
    const Run plain = runCli(QStringList{"--tipe", type == SectionType::Tipe1 ? "1" : "2"}
                             + (working ? QStringList{"--working"} : QStringList()) + values);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, plain.status);

    const DesignCheck check = checkDesign(sectionOf(values), type, DesignCode(code),
                                          Mu < 0 ? std::nullopt : std::optional<double>(Mu));
    QList<QByteArray> plainLines = plain.out.split('\n');
    const qsizetype windowLines = plainLines.first().startsWith("Mn = ") ? 2 : 1;
    QList<QByteArray> expected = plainLines.mid(0, windowLines);
    qsizetype shownForPeople = 0;
    for (const Row &row : test::designRows(check)) {
        const RowInfo &info = row.info();
        expected += QByteArray(info.key) + " = " + text(rowText(row))
                + (*info.unit && row.hasValue() ? QByteArray(" ") + info.unit : QByteArray());
        shownForPeople += (info.audience & kForJson) ? 0 : 1;
    }
    expected += plainLines.mid(windowLines);
    QCOMPARE(run.out.split('\n'), expected);
    QCOMPARE(shownForPeople, 5); // 1.2·Mcr, As,s, 4/3·As,s and the bars of As and A's as given
    QVERIFY(run.out.contains("\ncode = " + QByteArray(designCodeInfo(DesignCode(code)).name)
                             + "\n"));
}

void CliDesignTest::designTextOfTheWorkedSectionByHand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("lines");

    // The worked section to a code, fc = 25 MPa: β1 = 0.85 for every code, both steels yield and
    // A's lies inside the block, where it displaces concrete: 7.0833·a² + 226·(400 − 21.25) =
    // 942·400 gives a = 202.76 mm, c = a/0.85 = 238.54 mm, and Mn = 7.0833·a²·(520 − 2a/3) +
    // 85597.5·460 = 151.44 kN-m (the window's, with A's·fy: 152.12 kN-m, c = 236.56 mm). So εt =
    // 0.003·(520 − 238.54)/238.54 = 0.003540, εty = 400/200000 = 0.002.
    // SNI 2847:2019: φ = 0.65 + 0.25·(0.003540 − 0.002)/(0.005 − 0.002) = 0.778, φMn = 117.87.
    // ACI 318-19: the tension-controlled limit is εty + 0.003 = 0.005, the same φ, and the beam
    // limit with it.
    // SNI 03-2847-2002: φ = 0.80, φMn = 0.8·151.438 = 121.15.
    // fr = 0.62·√25 = 3.10 MPa, Ig = 400·600³/36 = 2.4e9 mm4, yt = 600/3 = 200 mm: Mcr =
    // 3.1·2.4e9/200 N-mm = 37.20 kN-m, 1.2·Mcr = 44.64; to SNI 03-2847-2002 fr = 0.7·√25 = 3.50
    // MPa and Mcr = 42.00 kN-m.
    const QByteArrayList current{"beta1 = 0.8500",
                                 "Mn = 151.44 kN-m",
                                 "c = 238.54 mm",
                                 "eps_t = 0.003540",
                                 "eps_ty = 0.002000",
                                 "phi = 0.778",
                                 "phiMn = 117.87 kN-m",
                                 "class = transition",
                                 "limit_ok = does not hold",
                                 "As_max = —",
                                 "fr = 3.10 MPa",
                                 "Ig = 2.40e+09 mm4",
                                 "yt = 200.00 mm",
                                 "Mcr = 37.20 kN-m",
                                 "Mcr_1_2 = 44.64 kN-m",
                                 "min_steel_ok = holds",
                                 "As_fits = 2 D25 = 982 mm2",
                                 "As_prime_fits = no set fits"};
    // One D19 in the apex corner would sit 188.16 mm deep: A's cannot sit at d' = 60 mm, so the
    // check is NOT OK whatever else holds. With Mu = 100 kN-m As,s = 646 mm2 carries 100 kN-m,
    // past 1.2·Mcr: As,req = 646 mm2, 4/3·As,s = 861.33, whole 862 mm2.
    QTest::newRow("SNI 2847:2019, Mu 100: the limit fails")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"}
            << QByteArrayList{"code = SNI 2847:2019 (follows ACI 318M-14)",
                              "limit = net tensile strain εt ≥ 0.004"}
                    + current + QByteArrayList{"Mu = 100.00 kN-m", "ratio = 0.848",
                                               "As_s = 646 mm2",   "As_exempt = 862 mm2",
                                               "ok = NOT OK",      "As_required = 646 mm2"};
    QTest::newRow("ACI 318-19, no Mu")
            << QStringList{"--code", "aci318-19"}
            << QByteArrayList{"code = ACI 318-19",
                              "limit = tension-controlled, εt ≥ εty + 0.003 = 0.005"}
                    + current + QByteArrayList{"Mu = —",        "ratio = —", "As_s = —",
                                               "As_exempt = —", "ok = —",    "As_required = —"};
    // As,max = (0.75·Cc,b + Cs,b)/fy with c_b = 600·520/1000 = 312 mm, a_b = 265.2 mm: the
    // apex block 400·265.2²/(2·600) = 23443.68 mm2, Cc,b = 0.85·25·23443.68 = 498178.2 N;
    // f's,b = min(600·(312 − 60)/312, 400) = 400, A's inside the block, Cs,b = 226·(400 − 21.25)
    // = 85597.5 N: (373633.65 + 85597.5)/400 = 1148.08 mm2 ≥ 942, so the limit holds, and
    // 121.15 ≥ 120; but A's cannot sit at d' = 60 mm.
    QTest::newRow("SNI 03-2847-2002, Mu 120: A's cannot sit")
            << QStringList{"--code", "sni2847-2002", "--mu", "120"}
            << QByteArrayList{"code = SNI 03-2847-2002",
                              "c = 238.54 mm",
                              "phi = 0.800",
                              "phiMn = 121.15 kN-m",
                              "class = —",
                              "limit = As ≤ As,max = (0.75·Cc,b + Cs,b)/fy",
                              "limit_ok = holds",
                              "As_max = 1148.1 mm2",
                              "fr = 3.50 MPa",
                              "Mcr = 42.00 kN-m",
                              "Mu = 120.00 kN-m",
                              "ratio = 0.991",
                              "As_prime_fits = no set fits",
                              "ok = NOT OK"};
}

// The worked section's design lines against the hand calculation.

void CliDesignTest::designTextOfTheWorkedSectionByHand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, lines);
    const Run run = runCli(arguments + kWorked);
    QCOMPARE(run.status, 0);
    const QByteArrayList printed = run.out.split('\n');
    QCOMPARE(printed.mid(0, 2), (QByteArrayList{"Mn = 152.12 kN-m", "Under-reinforced Section"}));
    for (const QByteArray &line : lines)
        QVERIFY2(printed.contains(line), line.constData());
}

void CliDesignTest::detailingOptionsPlaceTheBars_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<BarDetailing>("detailing");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<QString>("bars"); // the JSON's "bars", compact, or "null"

    // As,req = 646 mm2 to SNI 2847:2019 with Mu = 100 kN-m (A's displacing concrete). Apex up
    // with the defaults every size fits, and of the fewest bars, two, D22 has the least area:
    // 2·π·22²/4 = 760.27 mm2. With cc = 60 mm the bars' centres must lie h − r = 600 − (60 + 10
    // + db/2) above the base at least: 519 mm for D22, less than d = 520 mm, so D22 and larger
    // lie outside the inset section, and D19, whose chord at d is 346.667 − 2·79.5·1.0541 =
    // 179.1 mm, holds three bars in 2·45.667 = 91.3 mm: 3 D19 = 850.59 mm2. With cc = 100 and
    // ds = 16 mm no size lies inside (600 − 122.5 < 520 for D13). Base up the chord at d is
    // negative whatever the detailing: no set.
    QTest::newRow("the defaults, apex up") << QStringList{} << BarDetailing{} << 1
                                           << R"({"area":760.26542216873,"count":2,"diameter":22})";
    QTest::newRow("a deeper cover: the larger bars lie below the inset section")
            << QStringList{"--cover", "60"} << BarDetailing{60, 10, 20} << 1
            << R"({"area":850.5862109594364,"count":3,"diameter":19})";
    QTest::newRow("a deep cover, a thick stirrup and a coarse aggregate: no set")
            << QStringList{"--cover", "100", "--stirrup", "16", "--aggregate", "25.5"}
            << BarDetailing{100, 16, 25.5} << 1 << "null";
    QTest::newRow("base up: no set fits")
            << QStringList{"--cover", "25"} << BarDetailing{25, 10, 20} << 2 << "null";
}

// --cover, --stirrup and --aggregate detail the bars of the check as its library does, and
// the JSON gives the proposed set, or null where none fits.

void CliDesignTest::detailingOptionsPlaceTheBars()
{
    QFETCH(QStringList, options);
    QFETCH(BarDetailing, detailing);
    QFETCH(int, tipe);
    QFETCH(QString, bars);
    const QStringList arguments = QStringList{"--json", "--code", "sni2847-2019",       "--mu",
                                              "100",    "--tipe", QString::number(tipe)}
            + options + kWorked;
    const Run run = runCli(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QJsonObject design = QJsonDocument::fromJson(run.out).object()["design"].toObject();
    const QJsonValue proposed = design["bars"];
    QCOMPARE(proposed.isObject() ? QString::fromUtf8(
                     QJsonDocument(proposed.toObject()).toJson(QJsonDocument::Compact))
                                 : QStringLiteral("null"),
             bars);
    const SectionType type = tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2;
    const DesignCheck check
            = checkDesign(sectionOf(kWorked), type, DesignCode::Sni2847_2019, 100.0, detailing);
    QCOMPARE(check.detailing, detailing);
    QCOMPARE(check.requiredBars && check.requiredBars->fits(), proposed.isObject());
    // The same check as the sheet's and the text's: --cover alone asks for the default code.
    const Run text = runCli(QStringList{"--tipe", QString::number(tipe)} + options + kWorked);
    QCOMPARE(text.out.contains("\ncode = SNI 2847:2019"), !options.isEmpty());
}

void CliDesignTest::withoutCodeOutputIsTheOutputWithTheCheckLeftOut_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the two texts") << QStringList();
    QTest::newRow("the working") << QStringList{"--working", "--tipe", "2"};
    QTest::newRow("json") << QStringList{"--json"};
}

// The design check adds to what is printed and changes nothing of it: left out again, the
// output with --code is byte for byte the output without.

void CliDesignTest::withoutCodeOutputIsTheOutputWithTheCheckLeftOut()
{
    QFETCH(QStringList, options);
    for (const QStringList &values : {kWorked, with(kWorked, 5, "3000"), with(kWorked, 4, "0")}) {
        const Run plain = runCli(options + values);
        const Run checked
                = runCli(options + QStringList{"--code", "aci318-19", "--mu", "90"} + values);
        QCOMPARE(checked.status, plain.status);
        QVERIFY(checked.out != plain.out);
        QByteArray leftOut;
        if (options.contains("--json")) {
            QJsonObject object = QJsonDocument::fromJson(checked.out).object();
            QVERIFY(object.contains("design"));
            object.remove("design");
            leftOut = QJsonDocument(object).toJson(QJsonDocument::Indented);
        } else {
            QByteArrayList lines = checked.out.split('\n');
            const qsizetype first = lines.first().startsWith("Mn = ") ? 2 : 1;
            lines.remove(first, qsizetype(test::designRows(DesignCheck{}).size()));
            leftOut = lines.join('\n');
        }
        QCOMPARE(leftOut, plain.out);
    }
    const QByteArray rows = batchOf(kSchedule);
    QByteArray coded;
    {
        QBuffer in;
        in.setData(kSchedule);
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(cli::runBatch(in, out, {}, DesignCode::Sni2847_2002).error.isEmpty());
        coded = out.data();
    }
    const auto codedRecords = parseCsv(coded);
    QVERIFY(codedRecords);
    QByteArrayList firstColumns;
    for (const Record &record : *codedRecords) {
        QCOMPARE(std::size_t(record.size()), cli::kBatchColumns + cli::kBatchDesignColumns);
        Record cut = record.mid(0, qsizetype(cli::kBatchColumns));
        for (QByteArray &field : cut) {
            if (field.contains(',') || field.contains('"'))
                field = '"' + field.replace("\"", "\"\"") + '"';
        }
        firstColumns += cut.join(',');
    }
    QCOMPARE(firstColumns.join('\n') + '\n', rows);
}

QTEST_MAIN(CliDesignTest)
#include "cli_design_test.moc"
