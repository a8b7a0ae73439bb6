#pragma once

#include "base/async/task.h"

#include <QString>

namespace sv {

class ScreenModel;
struct Platform;

QString corvelShareCaption();
/// Puts the caption on the clipboard, to be pasted into the post. Never fails.
void copyCorvelShareCaption(const Platform& platform);

/// "png" or "webp" by the first bytes, else "jpg".
QString glamSaveImageType(const QByteArray& bytes);

/// The picture as a PNG whose shorter side has at most 720 pixels. Throws `FormatError`.
Task<QByteArray> glamResizeShortSide(QByteArray bytes);

/// Shares the picture at that size and reports through the screen's notices. Never fails; `screen` launches
/// it.
Task<> glamSave720(ScreenModel* screen, QByteArray bytes);

} // namespace sv
