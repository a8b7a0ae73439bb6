#pragma once

#include "base/errors.h"
#include "base/json.h"

#include <QByteArrayView>
#include <QString>

namespace sv::fuzz {

/// What each target defines. An exception that escapes is a finding, as is a broken `require`.
void feed(QByteArrayView input);

void require(bool holds, const char* rule);

/// Runs `read` and tells whether it took its input. A `Failure` is a reader's refusal, with a message for
/// the member; any other exception still escapes as a finding.
template <class Read>
bool readOrRefused(Read&& read) {
    try {
        read();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// The input as JSON, or null for what does not parse, which every reader must also take.
inline Json jsonOf(QByteArrayView input) {
    return parseJson(input).value_or(Json());
}

/// Puts `bytes` into the file `name` of a folder that lasts for this process, and gives its path.
QString scratchFile(const QString& name, QByteArrayView bytes);

} // namespace sv::fuzz
