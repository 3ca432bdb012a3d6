// The help of tarvo-cli: the description of its forms, paragraph by paragraph, and the
// placeholders of its option values, in the language of the run.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tarvo::cli {

// The texts of the command line a person reads, in one context for their translation: the help
// and the messages. Its machine outputs are not translated.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The placeholders of the option values in the help, named as the manual page of the language
// names them.
QString filePlaceholder();
QString outputPlaceholder();
QString codePlaceholder();
QString textPlaceholder();
QString namePlaceholder();

// The help's description: each paragraph is translated as a whole, but for the forms of the
// command, with the placeholders of the language, and the examples, which are the same in
// every language.
QString description();

} // namespace tarvo::cli
