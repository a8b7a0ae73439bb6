/*
 * Holds what a before and after comparison shows: one content state and two strings, with a flag
 * for a framed result that still needs review. The route is fixed at construction, so `framed` is
 * constant while the other properties notify through `changed`. The scratch folder is held here
 * from some point after the start until the stop.
 */
#pragma once

#include "base/scratch_folder.h"
#include "routes/beauty_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Behind `BeautyComparisonView`.
class BeautyComparisonModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString before READ before NOTIFY changed)
    Q_PROPERTY(QString after READ after NOTIFY changed)
    Q_PROPERTY(bool framed READ isFramed CONSTANT)
    Q_PROPERTY(bool needsReview READ needsReview NOTIFY changed)

public:
    enum class Content { Waiting, OtherAccount, Slider, Failed };
    Q_ENUM(Content)

    BeautyComparisonModel(ScreenContext context, BeautyComparisonRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    Content content() const;
    const QString& before() const { return before_; }
    const QString& after() const { return after_; }
    bool isFramed() const { return route_.framed; }
    // Asks for a review only while the slider shows, so a framed route that is waiting or has
    // failed gives false.
    bool needsReview() const { return content() == Content::Slider && route_.framed && !framesReviewed_; }

protected:
    void start() override;
    // This gives up the model's own hold; a task with its own copy keeps the folder until it ends.
    void stop() override { folder_.reset(); }

private:
    Task<> load();
    Task<bool> hasReviewedFrame(QString file);

    const BeautyComparisonRoute route_;
    ScratchFolder folder_;
    QString before_;
    QString after_;
    bool framesReviewed_ = false;
    bool failed_ = false;
};

} // namespace sv
