#pragma once

#include "account/support/support_screen.h"
#include "routes/account_routes.h"

namespace sv {

/// The message of an inquiry: the marker of its kind, the reported result if its id is plain, and the text.
QString supportRequestMessage(SupportRecordsRoute::Kind kind, const QString& text, const QString& resultId);

/// The contact form and the member's inquiries. An inquiry whose receipt is unconfirmed locks the form and is
/// sent again unchanged, so that the service knows it for a repeat.
class SupportRecordsModel : public SupportScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Explains a particular request; empty for a general inquiry.
    Q_PROPERTY(QString requestNotice READ requestNotice NOTIFY changed)
    Q_PROPERTY(QString category MEMBER category_ NOTIFY changed)
    Q_PROPERTY(QString question MEMBER question_ NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    /// Each has a `header`, a `message`, a `reply` and whether it is `answered`.
    Q_PROPERTY(QVariantList tickets READ tickets NOTIFY ticketsChanged)

public:
    SupportRecordsModel(ScreenContext context, SupportRecordsRoute route);

    QString requestNotice() const;
    bool isEditable() const { return !isBusy() && !pending_; }
    QVariantList tickets() const;

    Q_INVOKABLE void refresh() { launch(read()); }
    Q_INVOKABLE void submit() { launch(send()); }
    Q_INVOKABLE void signIn() { open(LoginRoute{}, {.replace = true}); }

signals:
    void ticketsChanged();

private:
    void start() override;
    Task<> read();
    Task<> send();

    SupportRecordsRoute route_;
    QString category_;
    QString question_;
    std::optional<Json> pending_;
    Json tickets_ = Json::array();
};

} // namespace sv
