#pragma once

#include "ui/navigation/screen_part.h"

namespace sv {

struct GuideCallRoute {
    static constexpr auto name = "guide-call";

    /// What each says on the page from which the guides were called.
    QStringList vevuLines;
    QStringList vuvLines;
};

/// Behind `GlamGuideCallLayer`: where its tab hangs, and whether its sheet is open.
class GuideCallState : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::Navigator* navigator READ navigator WRITE setNavigator NOTIFY changed)
    Q_PROPERTY(bool calling READ isCalling NOTIFY changed)
    Q_PROPERTY(qreal tabTop READ tabTop NOTIFY changed)

public:
    explicit GuideCallState(QQuickItem* parent = nullptr);

    Navigator* navigator() const { return navigator_; }
    void setNavigator(Navigator* navigator);
    bool isCalling() const;
    qreal tabTop() const;

    Q_INVOKABLE void moveTab(qreal top);
    Q_INVOKABLE void call();

private:
    QPointer<Navigator> navigator_;
    /// A fraction of the height.
    qreal position_ = 0.42;
};

/// The sheet: what the two guides say, and the feature map.
class GuideCallModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList vevuLines READ vevuLines NOTIFY changed)
    Q_PROPERTY(QStringList vuvLines READ vuvLines NOTIFY changed)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)

public:
    GuideCallModel(ScreenContext context, GuideCallRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QStringList vevuLines() const;
    QStringList vuvLines() const;
    QVariantList groups() const;

private:
    GuideCallRoute route_;
};

} // namespace sv
