#pragma once

#include <QList>
#include <QStringList>

/// The stage images that ship with the application.
namespace sv {

/// A styled look that a member can pick as the reference of a style image.
struct FashionImageTemplate {
    QString id;
    /// Shown as written in every language.
    QString title;
    QString image;
    QString thumbnail;
    /// Such as "short-blonde" and "poster". The dated templates have none.
    QStringList tags;
};

const QList<FashionImageTemplate>& fashionImageTemplates();
const QStringList& fashionImageTemplateIds();
/// True for a template's image, not for its thumbnail.
bool isFashionImageAsset(const QString& reference);

const QStringList& idolArchiveIds();
/// In the order of `idolArchiveIds`.
const QStringList& idolArchiveAssets();
const QStringList& idolHeroAssets();

/// The templates, then the archive images.
const QStringList& knownStageIds();

} // namespace sv
