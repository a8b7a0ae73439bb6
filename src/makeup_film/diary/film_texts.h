#pragma once

#include "base/json.h"

#include <QString>

namespace sv {

/// The price of a quote: "180 P", "USD 19.99" or "KRW 2500". Throws `FormatError` "Unconfirmed cost" unless
/// "userCharge" is a whole number of at least 0 and "currency" is "POINTS", "USD" or "KRW".
QString makeupFilmCost(const Json& quote);

/// A quote that can be shown and paid: a text "id", a known currency, a whole charge of at least 0, and
/// "expires" later than `nowMs`.
bool isValidMakeupQuote(const Json& quote, qint64 nowMs);

/// The cuts of a job that are "completed" with a text "assetId".
int finishedCuts(const Json& job);
/// Every object among the job's "cuts".
int cutCount(const Json& job);

/// The title of the progress strip, or empty when the job shows none.
QString makeupProgressTitle(const Json& job, bool recheck);
/// The notice line, as a source text.
QString makeupFilmNotice(const Json& job, bool recheck);
/// A cut's status on its motion card, as a source text.
QString makeupCutLabel(const QString& state);

/// What the step guide asks of the member next.
struct MakeupStepInput {
    bool recheck = false;
    bool hasMaster = false;
    bool hasJob = false;
    bool backgroundJobs = false;
    bool busy = false;
    bool hasPhoto = false;
    bool productionEnabled = false;
    bool quoteValid = false;
    bool consentsGiven = false;
    bool canSubmit = false;
};
/// The Korean and English texts of the step guide.
std::pair<QString, QString> makeupNextStep(const MakeupStepInput& input);

} // namespace sv
