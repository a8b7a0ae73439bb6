#pragma once

#include "ui/pictures/picture_item.h"

namespace sv {

/// The item behind `ContentImage`: a picture that follows the published content.
class ContentPicture : public PictureItem {
    Q_OBJECT
    QML_ELEMENT
    /// A packaged asset ("assets/…"), an https address, or the absolute path of a local file.
    Q_PROPERTY(QString reference MEMBER reference_ NOTIFY requestChanged)
    /// An encoded picture, or a QImage, that a model holds. Either wins over `reference`.
    Q_PROPERTY(QByteArray bytes MEMBER bytes_ NOTIFY requestChanged)
    Q_PROPERTY(QImage image MEMBER image_ NOTIFY requestChanged)
    Q_PROPERTY(sv::PictureFit::Value fit MEMBER fit_ NOTIFY requestChanged)
    /// From -1, the left or top edge, to 1. Packaged and published covers keep their face or their top.
    Q_PROPERTY(double alignX MEMBER alignX_ NOTIFY requestChanged)
    Q_PROPERTY(double alignY MEMBER alignY_ NOTIFY requestChanged)
    Q_PROPERTY(QString label MEMBER label_ NOTIFY requestChanged)
    /// Whether the packaged picture stands in for a published copy that does not load.
    Q_PROPERTY(bool allowOriginalFallback MEMBER allowOriginalFallback_ NOTIFY requestChanged)
    /// Shows an address from the stage loader's verified bytes, and refuses all but assets and published
    /// media.
    Q_PROPERTY(bool stage MEMBER stage_ NOTIFY requestChanged)
    /// The operator has hidden the picture: nothing is drawn, not even the error view.
    Q_PROPERTY(bool hidden READ isHidden NOTIFY resolved)
    /// The published title, or else `label`.
    Q_PROPERTY(QString title READ title NOTIFY resolved)

public:
    using PictureItem::PictureItem;

    bool isHidden() const { return hidden_; }
    QString title() const { return title_; }

signals:
    void requestChanged();
    void resolved();

protected:
    void componentComplete() override;

private:
    void resolve();
    void showOwn(PictureSource source);
    void showStageAddress();
    void showPublished();

    QString reference_;
    QByteArray bytes_;
    QImage image_;
    PictureFit::Value fit_ = PictureFit::Cover;
    double alignX_ = 0;
    double alignY_ = 0;
    QString label_;
    bool allowOriginalFallback_ = true;
    bool stage_ = false;
    bool hidden_ = false;
    QString title_;
};

} // namespace sv
