#pragma once

#include "cloud/jobs/identity_makeover.h"
#include "creation/generation/generation_photos.h"

namespace sv {

class BeautyApi;
class ScreenModel;

/// One makeover job and its record in the store. The record is keyed by the member and the photos' content,
/// so the same photos always lead back to the same request: they are uploaded once and paid for once.
///
/// Its "stage" goes from "prepared" (uploaded) over "submitting" (may have been sent) to "accepted" (the
/// service has answered). A job in "attention" is the only one that is replaced by a new request.
class SelectionGenerationController {
public:
    /// Every step fails once `page` is no longer current.
    SelectionGenerationController(ScreenModel& page, BeautyApi& beauty) : page_(page), beauty_(beauty) {}

    /// Sends the job, or finds the one that these photos have already started.
    Task<> start(GenerationPhotos photos);
    Task<> refresh();

    /// The service's last answer.
    const MakeoverJob& job() const { return job_; }

private:
    void check() const;
    QString requestId() const { return textAt(body_, "requestId"); }
    Json record(const char* stage) const { return {{"body", body_}, {"stage", stage}}; }

    Task<> upload(GenerationPhotos photos);
    /// False when the job still has to be submitted.
    Task<bool> resume(Json saved);
    Task<> submit();
    Task<> accept(Json answer);

    ScreenModel& page_;
    BeautyApi& beauty_;
    std::string key_;
    Json body_;
    MakeoverJob job_;
};

} // namespace sv
