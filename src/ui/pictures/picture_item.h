#pragma once

#include "ui/pictures/picture_loader.h"

#include <QBasicTimer>
#include <QQuickItem>

namespace sv {

/// Shows the first of its sources that loads, decoded at the size that it has on the screen.
/// A subclass decides what the sources are. It has no implicit size.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY shapeChanged)
    /// Negative, the default, means `radius`.
    Q_PROPERTY(double bottomRadius MEMBER bottomRadius_ NOTIFY shapeChanged)
    Q_PROPERTY(bool circular MEMBER circular_ NOTIFY shapeChanged)
    /// An upper limit for the decoded width. Seldom needed: the size shown is the limit anyway.
    Q_PROPERTY(int cacheWidth MEMBER cacheWidth_ NOTIFY shapeChanged)
    /// Keeps the old picture until the new one is there.
    Q_PROPERTY(bool gapless MEMBER gapless_ NOTIFY shapeChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY statusChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY statusChanged)
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)
    /// The asset, file or address that is on the screen.
    Q_PROPERTY(QString shown READ shown NOTIFY statusChanged)
    /// Of the original; empty, and 1, until it has loaded.
    Q_PROPERTY(QSize naturalSize READ naturalSize NOTIFY statusChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY statusChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    bool isLoading() const { return status_ == Status::Loading; }
    bool isReady() const { return status_ == Status::Ready; }
    bool isFailed() const { return status_ == Status::Failed; }
    QString error() const { return error_; }
    QString shown() const;
    QSize naturalSize() const { return picture_ ? picture_->natural : QSize(0, 0); }
    double aspectRatio() const;
    /// Where the whole picture lies in the item; it may reach beyond it.
    QRectF pictureRect() const;

signals:
    void shapeChanged();
    void statusChanged();

protected:
    enum class Status { Empty, Loading, Ready, Failed };

    Services& services() const { return *services_; }
    /// Does nothing when these are the sources already.
    void show(QList<PictureSource> sources);
    void showNothing(Status status, const QString& error = {});
    /// `crop` is the part to show, in fractions of the picture.
    void arrange(PictureFit::Value fit, Alignment alignment, const QRectF& crop = {0, 0, 1, 1});

    void classBegin() override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void timerEvent(QTimerEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    static Task<> await(PictureItem* item, Task<PictureLoader::Picture> load, std::stop_token stop);
    PictureDemand demand() const;
    void invalidate();
    void stopLoad();
    void loaded(PictureLoader::Picture picture);
    void loadFailed(const QString& error);
    void setStatus(Status status, const QString& error = {});
    void animate();

    Services* services_ = nullptr; // An item that awaits its deletion no longer knows its engine.
    double radius_ = 0;
    double bottomRadius_ = -1;
    bool circular_ = false;
    int cacheWidth_ = 0;
    bool gapless_ = false;
    PictureFit::Value fit_ = PictureFit::Cover;
    Alignment alignment_;
    QRectF crop_{0, 0, 1, 1};

    QList<PictureSource> sources_;
    qsizetype attempt_ = 0;
    Status status_ = Status::Empty;
    QString error_;
    std::optional<std::stop_source> load_;
    PictureLoader::Picture picture_;
    qsizetype frame_ = 0;
    QBasicTimer animation_;
    QMetaObject::Connection windowResized_;
};

} // namespace sv
