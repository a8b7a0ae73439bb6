/*
 * Lists the member's inquiries and sends new ones of the kind that the route names. start() loads
 * the list, and send() posts a message and then reads the list again. Between a failed post and
 * its retry, pending_ keeps the request, so that both attempts carry the same requestId.
 */
#include "account/support/support_records_model.h"

#include "core/language/app_language.h"

#include <QRegularExpression>

namespace sv {
namespace {

using enum SupportRecordsRoute::Kind;

// Counted in UTF-16 units over the whole message. For an AI report without a result id, the marker
// and its line break take 19, which leaves 1981 for the question.
constexpr int longestMessage = 2000;

} // namespace

QString supportRequestMessage(SupportRecordsRoute::Kind kind, const QString& text, const QString& resultId) {
    // The whole id must match. Any other id is left out of the message, so one with spaces or line
    // breaks cannot add lines of its own.
    static const QRegularExpression plainId(QRegularExpression::anchoredPattern("[A-Za-z0-9:_-]{1,200}"));
    const QString marker = kind == AccountDeletion ? "[ACCOUNT_DELETION_REQUEST]"
                           : kind == AiReport      ? "[AI_RESULT_REPORT]"
                                                   : "";
    const QString reference = plainId.match(resultId).hasMatch() ? "\nResult: " + resultId : QString();
    // A report "Wrong face" on result "job-7" becomes three lines: "[AI_RESULT_REPORT]", "Result:
    // job-7" and "Wrong face". With neither marker nor id, trimming removes the leading line break
    // and leaves the text alone.
    return (marker + reference + '\n' + text).trimmed();
}

// The category is chosen from route_, since the parameter has been moved from by then. This needs
// route_ to be declared before category_ in the class.
SupportRecordsModel::SupportRecordsModel(ScreenContext context, SupportRecordsRoute route)
    : SupportScreen(std::move(context)),
      route_(std::move(route)),
      category_(route_.kind == AccountDeletion ? "account"
                : route_.kind == AiReport      ? "image"
                                               : "other") {}

void SupportRecordsModel::start() {
    // The rows hold the status in the current language, so they must be built again when it
    // changes.
    follow(service<AppLanguage>(), &AppLanguage::changed, [this] { emit ticketsChanged(); });
    refresh();
}

QString SupportRecordsModel::requestNotice() const {
    if (route_.kind == AccountDeletion) {
        return koEn(
            "회원 탈퇴와 연결된 데이터 삭제를 요청합니다. 이 양식을 제출해도 데이터가 즉시 삭제되지는 "
            "않습니다. "
            "운영자가 삭제 범위·보관 대상·처리 일정을 확인해야 합니다. 진행 안내는 문의 내역에서 확인하세요.",
            "Request deletion of your account and associated data. Submitting this form does not delete any "
            "data at once. Support must confirm the scope, retained records and processing schedule. Track "
            "the reply in your inquiries.");
    }
    if (route_.kind == AiReport) {
        return koEn(
            "부적절하거나 잘못된 AI 결과를 신고합니다. 대상 결과와 이유를 적어 주세요. 개인 사진이나 "
            "인증정보는 넣지 마세요. "
            "접수는 검토 요청이며 콘텐츠 삭제 완료를 뜻하지 않습니다.",
            "Report an offensive or incorrect AI result. Describe the result and the reason. Do not include "
            "private photos or credentials. Submission is a report for review, not confirmation that content "
            "has been removed.");
    }
    return {};
}

QVariantList SupportRecordsModel::tickets() const {
    QVariantList rows;
    for (const Json& ticket : tickets_) {
        // Entries that are not objects are skipped, so there can be fewer rows than tickets.
        if (!ticket.is_object())
            continue;
        // Every status but "answered", unknown ones included, shows as received.
        const bool answered = textAt(ticket, "status") == "answered";
        const QString status = answered ? koEn("답변 완료", "Answered") : koEn("접수", "Received");
        rows << QVariantMap{{"header", textAt(ticket, "created") + " · " + status},
                            {"answered", answered},
                            {"message", textAt(ticket, "message")},
                            {"reply", textAt(ticket, "reply")}};
    }
    return rows;
}

Task<> SupportRecordsModel::read() {
    if (!mayRequest())
        co_return;
    const auto busy = occupy();
    try {
        const Json answer = co_await cloud().call("GET", "/v1/support/tickets");
        tickets_ = listAt(answer, "tickets");
        notice_ = {};
        emit ticketsChanged();
    } catch (const Failure&) {
        notice_ = {"문의 내역을 불러오지 못했습니다. 다시 확인해 주세요.",
                   "Could not load inquiries. Try again."};
    }
}

Task<> SupportRecordsModel::send() {
    const QString question = question_.trimmed();
    const QString text = supportRequestMessage(route_.kind, question, route_.resultId);
    // The question is tested by itself because a marker makes the text non-empty even when nothing
    // was typed.
    if (!mayRequest() || question.isEmpty() || text.size() > longestMessage)
        co_return;
    // Built once and kept until a post succeeds. If the service took the first post but its answer
    // was lost, the retry repeats the same id and message instead of making a new inquiry.
    if (!pending_)
        pending_ = Json{{"requestId", CloudApi::requestId()}, {"category", category_}, {"message", text}};

    try {
        // Ends with the try block, so the screen is no longer occupied when read() below asks
        // mayRequest().
        const auto busy = occupy();
        co_await cloud().call("POST", "/v1/support/tickets", pending_);
        pending_.reset();
        question_.clear();
        notice_ = {"접수되었습니다. 답변은 문의 내역에서 확인하세요.",
                   "Received. Replies appear in your inquiry history."};
    } catch (const Failure&) {
        notice_ = {"접수 여부를 확인하지 못했습니다. 다시 누르면 같은 요청으로 확인합니다.",
                   "Receipt is unconfirmed. Retry uses the same request; do not create another inquiry."};
        emit changed();
        co_return;
    }
    co_await read();
}

} // namespace sv
