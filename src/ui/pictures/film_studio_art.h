/*
 * Declares a QML object whose reference follows from three writable properties and the published
 * content, with one change signal for all of them, so that bindings read the reference again
 * whichever of these has changed.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace sv {

class PublishedContent;

/// What `FilmStudioImage` shows for an entry, kept up to date with the published content.
class FilmStudioArt : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString entry MEMBER entry_ NOTIFY changed)
    Q_PROPERTY(QString field MEMBER field_ NOTIFY changed)
    Q_PROPERTY(QString fallback MEMBER fallback_ NOTIFY changed)
    Q_PROPERTY(QString reference READ reference NOTIFY changed)

public:
    using QObject::QObject;

    QString reference() const;

    void classBegin() override;
    void componentComplete() override {}

signals:
    void changed();

private:
    // Null until classBegin, which the QML engine calls before it sets any property; reference()
    // dereferences it unchecked, so the object has to be created by QML.
    const PublishedContent* content_ = nullptr;
    QString entry_;
    QString field_ = "image";
    QString fallback_;
};

} // namespace sv
