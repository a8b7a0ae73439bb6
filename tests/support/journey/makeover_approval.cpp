/*
 * Takes the makeover page from the state it opened in to an approved result and back to the
 * theater. A page that already offers approval skips consent and start; a wait that fails reports
 * a test failure and returns false.
 */
#include "support/journey/makeover_approval.h"

#include "support/basics/wait.h"

#include <gtest/gtest.h>

namespace sv::test {

bool approveTheaterMakeover(RunningApp& app) {
    if (!waitUntil([&] { return app.shows("makeover-approve") || app.shows("makeover-start"); })) {
        ADD_FAILURE() << "The makeover page did not open.";
        return false;
    }
    if (!app.shows("makeover-approve")) {
        app.press("makeover-consent");
        app.press("makeover-start");
    }
    if (!app.advanceUntil([&] { return app.shows("makeover-approve"); })) {
        ADD_FAILURE() << "The makeover was not offered for approval.";
        return false;
    }
    app.press("makeover-approve");
    if (!waitUntil([&] { return app.shows("template-h3"); })) {
        ADD_FAILURE() << "The theater did not come back.";
        return false;
    }
    return true;
}

} // namespace sv::test
