#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace sv {

class StyleEntryModel;

/// The single-column layout of Photo Select, in which the member first picks and then reviews the picks.
class StyleColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool reviewMode READ reviewMode NOTIFY changed)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(bool splitActions READ splitActions CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY changed)
    Q_PROPERTY(QList<int> dots READ dots NOTIFY changed)
    Q_PROPERTY(QString pageLine READ pageLine NOTIFY changed)
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY changed)
    Q_PROPERTY(QVariant step READ step NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QString proceedLabel READ proceedLabel NOTIFY changed)
    Q_PROPERTY(QString backToPickLabel READ backToPickLabel NOTIFY changed)
    Q_PROPERTY(QString makeImageLabel READ makeImageLabel NOTIFY changed)
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY changed)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY changed)

public:
    static constexpr int cardsPerPage = 6;

    explicit StyleColumn(StyleEntryModel& page);

    bool reviewMode() const { return reviewMode_; }
    bool showsBack() const;
    bool splitActions() const;
    QString title() const;

    int pageCount() const;
    int pageIndex() const { return pageIndex_; }
    void setPageIndex(int index);
    /// The pages that have a dot: at most five, around the current one.
    QList<int> dots() const;
    QString pageLine() const;
    /// Rows as `StyleEntryModel::cardRows` gives them, with translated titles. It takes the language only so
    /// that a binding that calls it follows a change of language.
    Q_INVOKABLE QVariantList cardsOfPage(int index, const QString& language) const;
    QStringList selectedIds() const;

    /// Vevu's "id", "korean" and "english"; empty while Vuv has a `problem` to tell or a sign-in is offered.
    QVariantMap step() const;
    /// A source text.
    QString problem() const;

    // Fixed: a text key's default, shown as resolved
    QString proceedLabel() const { return editable("style.proceed_label", "선택한 이미지로 진행 합니다"); }
    // Fixed: a text key's default, shown as resolved
    QString backToPickLabel() const { return editable("style.back_to_pick", "선택화면으로"); }
    // Fixed: a text key's default, shown as resolved
    QString makeImageLabel() const { return editable("style.make_image", "이미지 만들기"); }
    QString mainLabel() const;
    bool mainEnabled() const;

    Q_INVOKABLE void runMainAction();
    Q_INVOKABLE void leaveReview();
    void leaveReviewForTop();
    Q_INVOKABLE void goHome();

signals:
    void changed();
    void scrollToTopRequested();

private:
    /// A text that an operator can replace.
    QString editable(const QString& key, const QString& fallback) const;
    QVariantMap editableStep(const QString& id, const QString& key, const QString& korean,
                             const QString& english) const;
    QVariantMap pickedStep() const;

    StyleEntryModel& page_;
    int pageIndex_ = 0;
    bool reviewMode_ = false;
};

} // namespace sv
