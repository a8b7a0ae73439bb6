/*
 * Loads the point history and derives the balance, the remark and the event rows from that one
 * answer. read() empties history_ and failed_ first, then sets one of them, so the page does not
 * show an old balance beside a new failure.
 */
#include "account/points/point_account_model.h"

#include <QLocale>

namespace sv {
namespace {

// Gives the log a code and status or a kind of error, without the error's own message.
QString describe(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const CloudFailure*>(&error)) {
        return "code=" + (failure->code.isEmpty() ? "unknown" : failure->code) +
               " status=" + (failure->status ? QString::number(*failure->status) : "none");
    }
    return dynamic_cast<const TimeoutError*>(&error) ? "TimeoutError" : "FormatError";
}

} // namespace

QString balanceText(const Json& history) {
    const Json& balance = objectAt(history, "balance");
    const auto points = integerAt(balance, "balance");
    // A balance that is not marked available shows as a dash even when its number is there. The
    // English locale groups digits with commas in every app language.
    return (points && isTrueAt(balance, "available") ? QLocale(QLocale::English).toString(*points) : "—") +
           " P";
}

QString pointEventTitle(const Json& event) {
    QString points = "—";
    // The last key with a value wins: an event with removed 5 and units 8 shows 8.
    for (const char* key : {"removed", "returned", "units"}) {
        if (!valueAt(event, key).is_null())
            points = textForm(valueAt(event, key));
    }
    return textForm(valueAt(event, "type")) + " · " + points + " P";
}

QString PointAccountModel::remark() const {
    if (!isMember())
        return koEn("로그인 후 확인", "Sign in to check");
    if (failed_)
        return koEn("포인트 정보를 확인하지 못했습니다.", "Could not load point information.");
    // Only an empty array means no activity. While a read runs, history_ is null and the remark
    // stays empty.
    if (valueAt(history_, "events") == Json::array())
        return koEn("기록된 포인트 이용 내역이 없습니다.", "No point activity recorded.");
    return {};
}

QVariantList PointAccountModel::events() const {
    QVariantList rows;
    for (const Json& event : listAt(history_, "events"))
        rows << QVariantMap{{"title", pointEventTitle(event)},
                            {"subtitle", textForm(valueAt(event, "created"))}};
    return rows;
}

Task<> PointAccountModel::read() {
    if (!mayRequest())
        co_return;
    history_ = nullptr;
    failed_ = false;
    const auto busy = occupy();
    try {
        history_ = co_await clock().withTimeout(20s, cloud().call("GET", "/v1/points/history"));
    } catch (const std::exception& error) {
        qDebug("POINT_BALANCE_QUERY_FAILED %s", qPrintable(describe(error)));
        failed_ = true;
    }
}

} // namespace sv
