// The options of tarvo-cli, made in the language of the run, with their help texts.
#pragma once

#include "calc/barsets.h"
#include "sheet/sheet.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace tarvo::cli {

// The detailing sizes, each with the member of BarDetailing it sets.
using DetailingOption = std::pair<QCommandLineOption, double BarDetailing::*>;

// The options of the command line, in the language of the run.
struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption tipe;
    QCommandLineOption working;
    QCommandLineOption json;
    QCommandLineOption batch;
    QCommandLineOption sheet;
    QCommandLineOption code;
    QCommandLineOption mu;
    QCommandLineOption language;
    std::array<DetailingOption, 3> detailing; // how the bars are detailed, for the bar sets
    std::array<QCommandLineOption, kSheetFields.size()> details; // the title block, as kSheetFields

    // Every option, in the order of the help.
    QList<QCommandLineOption> all() const
    {
        QList<QCommandLineOption> options{help,  version, tipe, working, json,
                                          batch, sheet,   code, mu,      language};
        for (const auto &[option, size] : detailing)
            options.append(option);
        for (const QCommandLineOption &detail : details)
            options.append(detail);
        return options;
    }
};

// Every option of the command line.
Options commandOptions();

// The keys of the codes, as a message and the help list them: "a, b or c".
QString codeKeys();

} // namespace tarvo::cli
