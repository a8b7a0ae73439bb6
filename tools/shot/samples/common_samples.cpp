#include "routes/common_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

const Sample home("home", [](test::RunningApp&) {});

const Sample confirm("confirm", [](test::RunningApp& app) {
    app.navigator().open(ConfirmRoute{.title = koEn("이 영상을 삭제할까요?", "Delete this video?"),
                                      .text = koEn("내보낸 파일은 유지됩니다.", "Exported files are kept."),
                                      .cancelLabel = tr("취소"),
                                      .confirmLabel = tr("삭제")});
});

} // namespace
} // namespace sv::shot
