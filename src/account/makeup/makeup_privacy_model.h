#pragma once

#include "account/makeup/makeup_screen.h"

#include <QSet>

namespace sv {

/// The makeup materials that the service learns from. The member can stop that, record by record.
class MakeupPrivacyModel : public MakeupScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ count NOTIFY changed)
    /// For each consent, whether its use was stopped on this visit.
    Q_PROPERTY(QList<bool> stopped READ stopped NOTIFY changed)

public:
    using MakeupScreen::MakeupScreen;

    int count() const { return int(consents_.size()); }
    QList<bool> stopped() const;
    Q_INVOKABLE void stopUse(int index) { launch(withdraw(consents_.value(index))); }

private:
    Task<> read() override;
    Task<> withdraw(QString consentId);

    QStringList consents_;
    QSet<QString> stopped_;
};

} // namespace sv
