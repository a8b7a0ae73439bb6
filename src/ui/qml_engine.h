#pragma once

#include "base/services.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace sv {

/// An engine that finds Starvale's modules and knows the process-wide services.
std::unique_ptr<QQmlEngine> makeQmlEngine(std::shared_ptr<Services> services);

/// For the `create` function of a QML singleton, and for items such as the picture type that have no model.
Services& servicesOf(const QQmlEngine& engine);

/// The component of a view named by its module and type, such as "Ui.LanguagePacksPage". Compiled once.
QQmlComponent& viewComponent(QQmlEngine& engine, const QString& view);

} // namespace sv
