/*
 * Keeps the shared observer as a function-local static, so each call returns the same object.
 */
#include "idol_stage/showcase/preview_route_observer.h"

namespace sv {

RouteObserver& previewRouteObserver() {
    static RouteObserver observer;
    return observer;
}

} // namespace sv
