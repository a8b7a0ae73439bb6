#pragma once

#include "desktop/admin/pc_edit_models.h"
#include "desktop/shell/pc_view_model.h"
#include "routes/account_routes.h"

namespace sv {

/// The member's own area, the ways to support, and the way into in-place editing.
class PcMyWorksModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool member READ isMember CONSTANT)
    Q_PROPERTY(sv::ScreenModel* column MEMBER column_ CONSTANT)

public:
    using PcViewModel::PcViewModel;

    Q_INVOKABLE void openLogin() { open(LoginRoute{}); }
    Q_INVOKABLE void openQuestions() { open(SupportRoute{}); }
    Q_INVOKABLE void openDocuments() { open(DocumentsRoute{}); }
    Q_INVOKABLE void openInquiries() { open(SupportRecordsRoute{}); }
    Q_INVOKABLE void startEditing() { launch(startPcEditWithGate(this)); }

private:
    // This view's own entries replace the column's help entry.
    void start() override { column_ = embed(MyColumnRoute{.withHelpEntry = false}); }

    ScreenModel* column_ = nullptr;
};

} // namespace sv
