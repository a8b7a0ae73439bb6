#pragma once

#include "base/json.h"
#include "routes/route.h"
#include "ui/navigation/account_session.h"

#include <QStringList>

#include <any>
#include <functional>
#include <map>

namespace sv {

class ScreenModel;

enum class Presentation { Page, Dialog, Sheet, Embedded };

/// Which model and which view stand behind each route. Each module registers its own in `register…Routes`.
///
/// A model is constructed from the `ScreenContext` and, if it takes one, the route. A view is named by its
/// module and type, as "Ui.LanguagePacksPage", and has a `required property` called `model`. Any route can be
/// embedded.
class RouteTable {
public:
    struct Destination {
        Presentation presentation;
        QString view;
        /// An empty `route` stands for the route's default arguments.
        std::function<std::shared_ptr<ScreenModel>(ScreenContext, std::any route)> makeModel;
        /// The route from a JSON object of its arguments; null for a route that reads none.
        std::function<std::any(const Json& arguments)> readRoute;
    };

    template <Route R, typename Model>
    void page(const QString& view) {
        add<R, Model>(Presentation::Page, view);
    }
    template <Route R, typename Model>
    void dialog(const QString& view) {
        add<R, Model>(Presentation::Dialog, view);
    }
    template <Route R, typename Model>
    void sheet(const QString& view) {
        add<R, Model>(Presentation::Sheet, view);
    }
    template <Route R, typename Model>
    void embedded(const QString& view) {
        add<R, Model>(Presentation::Embedded, view);
    }

    /// Null while the destination has no owner.
    const Destination* find(const QString& name) const;
    QStringList names() const;

private:
    template <Route R, typename Model>
    void add(Presentation presentation, const QString& view) {
        insert(R::name, {presentation, view,
                         [](ScreenContext context, std::any route) {
                             if constexpr (std::is_constructible_v<Model, ScreenContext, R>) {
                                 R arguments = route.has_value() ? std::any_cast<R>(std::move(route)) : R{};
                                 return std::make_shared<Model>(std::move(context), std::move(arguments));
                             } else {
                                 return std::make_shared<Model>(std::move(context));
                             }
                         },
                         readerOf<R>()});
    }
    template <Route R>
    static std::function<std::any(const Json&)> readerOf() {
        if constexpr (requires(const Json& arguments) {
                          { R::fromJson(arguments) } -> std::same_as<R>;
                      })
            return [](const Json& arguments) { return std::any(R::fromJson(arguments)); };
        else
            return {};
    }
    void insert(const QString& name, Destination destination);

    std::map<QString, Destination> destinations_;
};

} // namespace sv
