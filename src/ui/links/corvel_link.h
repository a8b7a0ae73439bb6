#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// The one way to an outside web page: the system's browser, or else a dialog from which `url` can be copied.
/// Ends when the browser was asked or the dialog has closed, and never fails. A caller need not await it.
Task<> openCorvelLink(ScreenModel* from, QString url);

struct CopyLinkRoute {
    static constexpr auto name = "copy-link";

    QString url;
};

class CopyLinkModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString url MEMBER url_ CONSTANT)

public:
    CopyLinkModel(ScreenContext context, CopyLinkRoute route)
        : ScreenModel(std::move(context)), url_(std::move(route.url)) {}

    Q_INVOKABLE void copy();

private:
    QString url_;
};

} // namespace sv
