#pragma once

#include "ui/lists/row_model.h"

namespace sv {

class StyleEntryModel;

/// The desktop layout of Photo Select: the page of cards that shows, and what Vevu says beside it.
class StyleGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::RowModel* cards READ cards CONSTANT)
    Q_PROPERTY(QString pageText READ pageText NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString guideText READ guideText NOTIFY changed)

public:
    static constexpr int cardsPerPage = 24;

    explicit StyleGrid(StyleEntryModel& page);

    RowModel* cards() { return &cards_; }
    QString pageText() const;
    bool hasPrevious() const { return pageIndex_ > 0; }
    bool hasNext() const { return pageIndex_ + 1 < pageCount(); }
    QString guideText() const;

    Q_INVOKABLE void turn(int pages);

signals:
    void changed();

private:
    int pageCount() const;
    void refresh();

    StyleEntryModel& page_;
    RowModel cards_{this};
    /// Stays in range, since images are only ever added to an open page.
    int pageIndex_ = 0;
};

} // namespace sv
