#pragma once

#include <QByteArrayList>

namespace sv {

/// One to five encoded pictures, each centred in a cell of 768 × 768, two to a row, as a PNG.
///
/// The same pictures give the same bytes: the sheet's digest is how a stored request is found again, so a
/// change to its pixels or its encoding makes members pay anew for a generation that was interrupted. Blocks;
/// throws `StateError`.
QByteArray selectionReferenceSheet(const QByteArrayList& images);

} // namespace sv
