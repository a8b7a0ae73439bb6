#pragma once

#include <QString>

namespace sv {

/// A count with its noun, in agreement, as a language writes it. `many` is the Korean source of the phrase
/// with
/// "%1" for the count and `one` the phrase for a single one, both marked where they are written:
/// `counted(58, QT_TR_NOOP("%1 이미지"), QT_TR_NOOP("1 이미지"))` reads "58 images" in English, "58 이미지"
/// in Korean, and "1 image" for one.
QString counted(qint64 count, const char* many, const char* one, const QString& code);
/// The same in the current language.
QString counted(qint64 count, const char* many, const char* one);

} // namespace sv
