/*
 * Opens the operator verification page with a route that lists two sign-in provider ids.
 */
#include "account/operator/operator_verify_model.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

const Sample verify(OperatorVerifyRoute::name, [](test::RunningApp& app) {
    app.navigator().open(OperatorVerifyRoute{{"password", "google.com"}});
});

} // namespace
} // namespace sv::shot
