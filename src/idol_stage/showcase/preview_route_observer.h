#pragma once

#include "ui/navigation/route_observer.h"

namespace sv {

/// The one observer, for the whole process, of the pages, dialogs and sheets that come over a showcase
/// preview. Made on first use, with no subscribers; the application frame has it observe each navigator
/// first.
RouteObserver& previewRouteObserver();

} // namespace sv
