#pragma once

#include "ui/navigation/screen_part.h"

namespace sv {

/// Behind `BeautyBeforeAfter`: where the dividing line stands, and how large the picture may be.
class BeforeAfterState : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    /// Paths. Another path puts the line back in the middle.
    Q_PROPERTY(QString before MEMBER before_ NOTIFY filesChanged)
    Q_PROPERTY(QString after MEMBER after_ NOTIFY filesChanged)
    /// The share of the width in which the source shows.
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)

public:
    explicit BeforeAfterState(QQuickItem* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    QString valueText() const { return comparisonValue(fraction_); }

    /// The position as it is spoken and shown, such as "원본 30%, 결과 70%".
    static QString comparisonValue(double fraction);
    Q_INVOKABLE static double pictureWidth(double available, double screenHeight, double aspectRatio);
    /// Keeps the whole handle on the picture.
    Q_INVOKABLE static double handleCentre(double fraction, double pictureWidth);

signals:
    void filesChanged();

private:
    QString before_;
    QString after_;
    double fraction_ = 0.5;
};

} // namespace sv
