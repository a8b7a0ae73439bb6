#pragma once

#include "base/async/task.h"
#include "base/json.h"
#include "creation/taste/owned_taste_result.h"

#include <memory>
#include <optional>

namespace sv {

class AssetIndex;
class CloudApi;
class CorvelStore;
class IdolStageSourceLoader;
class PublishedContent;

/// What a taste controller works with; all of it outlives the controller.
struct TasteServices {
    std::shared_ptr<CorvelStore> store;
    std::shared_ptr<CloudApi> cloud;
    IdolStageSourceLoader& images;
    const PublishedContent& content;
    const AssetIndex& assets;
};

/// One account's taste image job: finds the saved job, asks for its state, tells whether it has produced a
/// usable image, and assembles the taste input from the style selection. The debut sequence extends it.
///
/// After every wait it asks again whether `uid` is still the signed-in member, so that no answer reaches
/// another account.
class TasteEntryController {
public:
    static constexpr auto defaultModel = "gpt-image-2.6-sunburst";

    TasteEntryController(TasteServices services, QString uid, CurrentMember currentUid);
    virtual ~TasteEntryController() = default;
    TasteEntryController(const TasteEntryController&) = delete;
    TasteEntryController& operator=(const TasteEntryController&) = delete;

    /// Throws `StateError` unless `uid` is signed in now.
    void check() const;
    bool isSameMember() const;
    /// The store key of the saved single job, fixed at its first use.
    const QString& key();

    /// The saved job, or nothing.
    virtual std::optional<Json> pending();
    /// The model that a successful answer must name.
    virtual QString resultModel();
    virtual QString resultPath();
    /// Reads the job's state into `latest`.
    virtual Task<> refresh();
    virtual bool succeeded();
    /// References with their digests, the model, the wish and the quantity 1.
    Task<Json> input();

    const std::optional<Json>& latest() const { return latest_; }
    const QString& uid() const { return uid_; }
    const CurrentMember& currentUid() const { return currentUid_; }
    bool isLoaded() const { return loaded_; }
    bool isChecking() const { return checking_; }
    bool isCreating() const { return creating_; }
    const QString& model() const { return model_; }
    /// The wish then comes from the photo consultation alone.
    void setConsultationOnly(bool only) { consultationOnly_ = only; }

protected:
    /// The single job's refresh, which the sequence still uses for a saved job of an earlier version.
    Task<> refreshSingle();
    /// The success test, with the model that the answer must name.
    bool isVerifiedAnswer(const QString& model) const;

    TasteServices services_;
    QString uid_;
    CurrentMember currentUid_;
    bool loaded_ = false;
    bool checking_ = false;
    bool creating_ = false;
    bool consultationOnly_ = false;
    QString model_ = defaultModel;
    std::optional<Json> latest_;

private:
    /// The digest that the service is to see for a reference.
    QString referenceDigest(const QString& imageRef, const QString& loaded) const;

    std::optional<QString> key_;
};

} // namespace sv
