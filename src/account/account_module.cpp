#include "account/account_module.h"

#include "account/enrollment/enrollment_model.h"
#include "account/login/login_model.h"
#include "account/makeup/makeup_history_model.h"
#include "account/makeup/makeup_privacy_model.h"
#include "account/my/my_account_model.h"
#include "account/operator/operator_entry_model.h"
#include "account/operator/operator_verify_model.h"
#include "account/points/point_account_model.h"
#include "account/points/welcome_pass_model.h"
#include "account/support/documents_model.h"
#include "account/support/support_model.h"
#include "account/support/support_records_model.h"

namespace sv {

void registerAccountRoutes(RouteTable& routes) {
    routes.page<LoginRoute, LoginModel>("Account.CorvelLoginPage");
    routes.page<MemberEnrollmentRoute, EnrollmentModel>("Account.MemberEnrollmentPage");

    routes.embedded<MyAccountCardRoute, MyAccountModel>("Account.MyAccountCardView");
    routes.embedded<MyGateRoute, MyAccountModel>("Account.MyGateView");
    routes.embedded<OperatorEntryRoute, OperatorEntryModel>("Account.OperatorEntryView");
    routes.dialog<OperatorVerifyRoute, OperatorVerifyModel>("Account.OperatorVerifyDialog");

    routes.page<PointHistoryRoute, PointAccountModel>("Account.PointHistoryPage");
    routes.embedded<WelcomePassRoute, WelcomePassModel>("Account.WelcomePassView");

    routes.page<SupportRoute, SupportModel>("Account.CorvelSupportPage");
    routes.page<SupportRecordsRoute, SupportRecordsModel>("Account.CorvelSupportRecordsPage");
    routes.page<DocumentsRoute, DocumentsModel>("Account.CorvelDocumentsPage");

    routes.page<MakeupHistoryRoute, MakeupHistoryModel>("Account.MakeupHistoryPage");
    routes.page<MakeupPrivacyRoute, MakeupPrivacyModel>("Account.MakeupPrivacyPage");
}

} // namespace sv
