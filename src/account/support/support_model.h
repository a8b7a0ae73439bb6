/*
 * Leads from the support centre to its pages and keeps no state of its own. Inquiries, deletion
 * requests and AI reports share one route, whose kind decides the category and the marker of the
 * message.
 */
#pragma once

#include "account/support/support_screen.h"
#include "routes/account_routes.h"

namespace sv {

/// The support centre, which only leads on.
class SupportModel : public SupportScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using SupportScreen::SupportScreen;

    Q_INVOKABLE void openPointHistory() { open(PointHistoryRoute{}); }
    Q_INVOKABLE void openDocuments() { open(DocumentsRoute{}); }
    Q_INVOKABLE void openDeletionPage() { openServicePage("/account-deletion"); }
    Q_INVOKABLE void contact() { open(SupportRecordsRoute{}); }
    // Only opens the form; nothing is requested until the member sends it.
    Q_INVOKABLE void requestDeletion() {
        open(SupportRecordsRoute{.kind = SupportRecordsRoute::Kind::AccountDeletion});
    }
    Q_INVOKABLE void reportResult() {
        open(SupportRecordsRoute{.kind = SupportRecordsRoute::Kind::AiReport});
    }
};

} // namespace sv
