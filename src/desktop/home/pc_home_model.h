#pragma once

#include "desktop/shell/pc_view_model.h"

namespace sv {

/// One named, editable item of the landing frame.
struct PcNamedSlot {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString editKey MEMBER editKey CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool gold MEMBER gold CONSTANT)
    Q_PROPERTY(bool tappable READ isTappable CONSTANT)

public:
    bool isTappable() const { return view.has_value(); }

    QString id;
    QString title;
    QString caption;
    QString image;
    QString editKey;
    QString icon;
    bool gold = false;
    /// Where a tap leads, and what the lookbook then shows.
    std::optional<int> view;
    std::optional<PcShellState::LookFilter> filter;
};

/// The home view: what the landing frame shows. The lists hold `PcNamedSlot`s.
class PcHomeModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList heroes READ heroes NOTIFY changed)
    Q_PROPERTY(int heroIndex READ heroIndex WRITE setHeroIndex NOTIFY changed)
    Q_PROPERTY(QString guideText READ guideText NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QVariantList gates READ gates NOTIFY changed)
    Q_PROPERTY(QVariant weekAll READ weekAll NOTIFY changed)
    Q_PROPERTY(QVariantList weekTags READ weekTags NOTIFY changed)
    Q_PROPERTY(QVariantList weekCards READ weekCards NOTIFY changed)

public:
    static constexpr int heroCount = 5;

    using PcViewModel::PcViewModel;

    QVariantList heroes() const;
    int heroIndex() const { return shell().heroIndex; }
    void setHeroIndex(int index);
    QString guideText() const;
    QVariantList steps() const;
    QVariantList gates() const;
    QVariant weekAll() const;
    QVariantList weekTags() const;
    QVariantList weekCards() const;

    Q_INVOKABLE void tap(const QVariant& slot);

private:
    void start() override;
    /// Gives `slot` its picture: `image` is only the default for its `editKey`.
    QVariant resolved(PcNamedSlot slot) const;
};

} // namespace sv
