#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The number and text conversions the whole program shares. They keep the
// behaviour the rest of the code was written against: forgiving parsing that
// never throws, pattern formatting with "#", "0", "." and "e", and one single
// Double-to-Int32 conversion.
namespace Fw QUORVANE_KIT_EXPORT {

// Truncates toward zero, saturates at the Int32 limits; NaN gives 0.
qint32 toInt32(double x);

// Int32 arithmetic done in 64 bits and saturated, for sums and products of
// sizes and values that could leave the Int32 range.
qint32 saturatingAdd(qint32 a, qint32 b);
qint32 saturatingMul(qint32 a, qint32 b);

// The leading number of the text (blanks, sign, digits, ".", exponent), else 0.
double Val(const QString &text);

// As Val, with "," accepted as a decimal mark too.
double CDbl(const QString &text);

// Integral values as plain digits, others as the shortest text that reads back
// to the same Double.
QString Str(double value);

// Pattern formatting: "#" an optional digit, "0" a required digit, "." the
// decimal mark, "-" a minus sign for negative values only, a trailing "e" for
// scientific notation. Rounds half away from zero.
QString Format(double value, const QString &pattern);

// Fields of a text split at a separator, counted from 1. An empty text has no field.
QString NthField(const QString &text, const QString &separator, int index);
int CountFields(const QString &text, const QString &separator);

// Outside text (an address, a page title, a file name) as it may stand in one
// of the program's messages: without the characters that set the writing
// direction (embeddings, overrides, isolates and marks), whether written or
// percent-encoded in UTF-8, since an address is decoded for display. Left in,
// an unclosed one turns the program's own words after it around. Nothing
// else of the text changes.
QString withoutDirectionControls(QStringView text);

} // namespace Fw
