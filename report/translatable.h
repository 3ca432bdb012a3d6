// Marks the texts of the report for translation without Qt. lupdate finds each
// QT_TRANSLATE_NOOP(context, text) by the macro's name in the source and puts the text in the
// .ts files under that context; the code keeps the plain const char * text. Both arguments are
// string literals, for lupdate reads them from the source:
//
//     const char *const kNoBalance = QT_TRANSLATE_NOOP("Capacity", "no balance");
//
// A view translates the text where it shows it, with the same context:
// QCoreApplication::translate("Capacity", kNoBalance). Where the text is read by a machine
// (a stored verdict, a CSV or JSON value) it is used as it is.
#pragma once

// Qt's own definition, its parameters spelt alike: a file that includes Qt's headers too then
// sees one macro defined twice the same way, which C++ allows.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
