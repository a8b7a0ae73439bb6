/*
 * Holds one JSON answer about the member's consents, from which the page's texts and the exported
 * file are both made.
 */
#pragma once

#include "account/support/support_screen.h"

namespace sv {

/// The public documents, and the member's consent records just as the service keeps them.
class DocumentsModel : public SupportScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasTerms READ hasTerms CONSTANT)
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY changed)
    Q_PROPERTY(QString registration READ registration NOTIFY changed)
    Q_PROPERTY(QString imageConsents READ imageConsents NOTIFY changed)

public:
    using SupportScreen::SupportScreen;

    bool hasTerms() const;
    // False before the first successful read, because records_ starts as null and not as an
    // object. It is false again once the user is no longer the same.
    bool hasRecords() const { return records_.is_object() && isSameUser(); }
    QString registration() const;
    QString imageConsents() const;

    Q_INVOKABLE void load() { launch(read()); }
    Q_INVOKABLE void exportRecords() { launch(save()); }

private:
    void start() override { load(); }
    Task<> read();
    Task<> save();

    Json records_;
};

} // namespace sv
