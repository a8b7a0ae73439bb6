/*
 * Walks the creation wizard from the first choices to the advice and the photo upload, and follows
 * its draft into the store. Drafts lie under one store key, each under its entry, a colon and the
 * member's uid, or "guest" before the sign-in. Presses change the wizard's model, and the tests
 * read the draft back from the store once the model is no longer busy. The last test leaves drafts
 * aside and measures the layout at double text size.
 */
#include "cloud/catalogs/style_preferences.h"
#include "core/continuations/login_continuations.h"
#include "creation/flow/creation_flow_model.h"
#include "routes/creation_routes.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"
#include "ui/theme/text_scale.h"

namespace sv::test {
namespace {

constexpr auto draftsKey = "creationFlowDrafts";

// Reads the wizard's state from the model on top of the navigator, and its saved drafts from the
// stores of the member and the guest.
struct CreationFlowJourney : Journey {
    QString member() { return QString::fromStdString(sandbox.seededMember().uid); }

    // Throws instead of returning null when another page is on top, so a test that has left the
    // wizard fails with a clear reason. A wait that spans a change of page has to check the top
    // page before it calls this.
    CreationFlowModel& flow() const {
        auto* model = dynamic_cast<CreationFlowModel*>(navigator().top());
        if (!model)
            throw std::runtime_error("The wizard is not on top.");
        return *model;
    }
    void openFlow(std::optional<QString> coach = "coach_d01") {
        navigator().open(CreationFlowRoute{.entryCoach = std::move(coach)});
        item("flow-six-scenes");
    }
    /// Presses and waits for the action that it started.
    void choose(const QString& key) {
        press(key);
        ASSERT_EVENTUALLY(!flow().isBusy());
    }
    Json draft(const QString& key) const { return valueAt(store().value(draftsKey), key.toStdString()); }
    QStringList tasteIds(const Json& record) const {
        QStringList ids;
        for (const Json& image : listAt(record, "tasteImages"))
            ids << textAt(image, "id");
        return ids;
    }
    QString guestFolder() const { return accountFolder(machine.platform.folders.documents, {}); }
    // Loads a second store from the guest's folder, because after the sign-in store() belongs to
    // the member. It reads what has reached the disk, not the app's memory.
    Json guestDrafts() const {
        const auto guests = std::make_shared<CorvelStore>(guestFolder(), machine.clock, [] { return true; });
        await(guests->load());
        return guests->value(draftsKey);
    }
};

TEST_F(CreationFlowJourney, EveryChoiceIsStoredAndComesBackAfterARestart) {
    signIn();
    openFlow();
    const QString key = "coach_d01:" + member();
    EXPECT_EQ(flow().stage(), "taste");
    EXPECT_TRUE(shows("flow-mood-fresh"));
    // Opening the wizard writes no draft; that takes a first choice.
    EXPECT_TRUE(store().value(draftsKey).is_null());

    choose("flow-mood-chic");
    choose("flow-outcome-profile");
    choose("taste-mono");
    choose("taste-eye");
    type("flow-personal-request", "무대 위 자연스러운 미소");
    // Typed text is stored after a short pause, so the clock moves on before the wait.
    advance(200ms);
    ASSERT_EVENTUALLY(textAt(draft(key), "personalRequest") == "무대 위 자연스러운 미소");

    const Json stored = draft(key);
    EXPECT_EQ(stored["mood"], "chic");
    EXPECT_EQ(stored["outcome"], "profile");
    EXPECT_EQ(tasteIds(stored), (QStringList{"taste-mono", "taste-eye"}));
    EXPECT_EQ(stored["inputRevision"], 5) << "mood, outcome, two examples and one edit";
    EXPECT_EQ(stored["coachId"], "coach_d01") << "the coach of the entry stays";

    restart();
    openFlow();
    // The scroll position is no choice of the member and may differ after the restart, so it is
    // taken out on both sides before the records are compared.
    Json restored = flow().draft().record();
    restored.erase("tasteScroll");
    Json expected = stored;
    expected.erase("tasteScroll");
    EXPECT_EQ(restored, expected);
    EXPECT_EQ(item("flow-personal-request")->property("text"), "무대 위 자연스러운 미소");
    EXPECT_EQ(flow().mood(), "chic");
}

TEST_F(CreationFlowJourney, AnUploadedPhotoIsKeptAndNothingIsMadeYet) {
    signIn();
    const QString key = "cover-star:" + member();
    // The draft is written straight into the store at the photo stage, so the test begins with
    // mood and outcome already chosen. Its fixed draftId makes the name of the kept photo
    // predictable.
    await(
        store().set(draftsKey, Json{{key.toStdString(), Json{{"draftId", "0123456789abcdef0123456789abcdef"},
                                                             {"ownerUid", member()},
                                                             {"entryPoint", "lookbook"},
                                                             {"stage", "photo"},
                                                             {"quantity", 1},
                                                             {"templateId", "cover-star"},
                                                             {"outcome", "profile"},
                                                             {"mood", "chic"}}}}));
    navigator().open(CreationFlowRoute{.entryCoach = {}, .templateId = "cover-star"});

    press("flow-destination");
    ASSERT_EVENTUALLY(showsText("Choose a style and your photo first."));
    EXPECT_FALSE(
        std::ranges::count(requested, QString("quick-studio"), &std::pair<QString, std::any>::first));
    EXPECT_FALSE(item("flow-upload")->isEnabled()) << "consent first";

    press("flow-consent");
    // The file has to be queued before the press that opens the dialog.
    machine.dialogs->filesToChoose.append({MainRoad(*this).portrait()});
    choose("flow-upload");
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 1u);
    const Json stored = draft(key);
    EXPECT_EQ(textAt(stored, "sourceImageId").size(), 32);
    const QStringList kept =
        filesIn(store().folder(), "flow-0123456789abcdef0123456789abcdef-identity-*.webp");
    // The test has to stop here on a wrong count, since kept[0] below needs an entry.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(textAt(stored, "sourceFile"), store().pathFor(kept[0]));
    EXPECT_TRUE(showsText("Your photo is uploaded. Nothing has been made yet."));
    EXPECT_FALSE(showsText("Choose a style and your photo first.")) << "the next action cleared it";
}

TEST_F(CreationFlowJourney, AGuestsDraftCrossesTheSignIn) {
    start();
    openFlow();
    choose("flow-mood-natural");
    choose("flow-outcome-makeup");
    choose("flow-see-coach");
    choose("flow-to-advice");
    // The id is kept to prove later that the sign-in carried this draft over instead of making a
    // new one.
    const QString draftId = flow().draft().id();
    EXPECT_FALSE(shows("flow-advice-card"));
    ASSERT_EQ(textAt(guestDrafts()["coach_d01:guest"], "draftId"), draftId);

    press("flow-sign-in-for-advice");
    item("login-email");
    EXPECT_TRUE(service<LoginContinuations>().creationDraft);
    // Leaving the login page must drop the pending draft, so the second press has to note it
    // again.
    navigator().back();
    ASSERT_EVENTUALLY(!service<LoginContinuations>().creationDraft) << "closed without signing in";

    press("flow-sign-in-for-advice");
    item("login-email");
    signIn();
    // The card is looked for first: flow() throws while the login page is on top, and && keeps it
    // from being called until the card is there.
    ASSERT_EVENTUALLY(find("flow-advice-card") && navigator().top() && flow().stage() == "advice");
    EXPECT_EQ(flow().draft().id(), draftId);
    EXPECT_EQ(textAt(draft("coach_d01:" + member()), "draftId"), draftId);
    EXPECT_EQ(textAt(draft("coach_d01:" + member()), "ownerUid"), member());
    EXPECT_FALSE(service<LoginContinuations>().creationDraft);
    // The draft is moved and not copied, so the guest's store ends up without it.
    ASSERT_EVENTUALLY(guestDrafts().empty());
}

TEST_F(CreationFlowJourney, SelectedImagesReplaceTheTasteAndAnUnchangedSaveWritesNothing) {
    signIn();
    openFlow();
    choose("taste-neon");
    press("creation-reference-selection");
    MainRoad road(*this);
    item("style-six-card-pages");
    ASSERT_TRUE(waitUntil([&] { return !road.cards().isEmpty(); }));
    const QStringList picked = road.pick(2);
    press("selection-main-action");
    press("selection-main-action");
    // The cast guards flow(), which would throw while the selection page is still on top.
    ASSERT_EVENTUALLY(dynamic_cast<CreationFlowModel*>(navigator().top()) && !flow().isBusy());
    ASSERT_EVENTUALLY(tasteIds(draft("coach_d01:" + member())) == picked);
    EXPECT_FALSE(textAt(listAt(draft("coach_d01:" + member()), "tasteImages")[0], "label").isEmpty());

    // The first press settles the filter, so the second changes nothing and must leave the list of
    // state files as it was.
    choose("flow-filter-6");
    EXPECT_TRUE(find("taste-neon") == nullptr) << "no gate example is picked any more";
    const QStringList snapshots = filesIn(store().folder(), "state-*");
    choose("flow-filter-6");
    EXPECT_EQ(filesIn(store().folder(), "state-*"), snapshots);
}

TEST_F(CreationFlowJourney, LargeTextStacksThePreviewAndPhotoSelect) {
    TextScale::instance().setFactor(2);
    // The factor is shared by the whole process; the guard puts it back even when a failed ASSERT
    // leaves the test early.
    const auto reset = qScopeGuard([] { TextScale::instance().setFactor(1); });
    resize({1366, 768});
    start();
    navigator().open(CreationFlowRoute{});
    const QQuickItem* tile = item("first-image-tile-0");
    EXPECT_EQ(tile->width(), tile->parentItem()->width()) << "one column";
    EXPECT_TRUE(showsText("Create")) << "the short title";

    navigator().open(StyleEntryRoute{});
    QQuickItem* count = item("selection-count");
    QQuickItem* action = item("selection-main-action");
    // The lower edge of the count lies above the upper edge of the action, so the two are stacked
    // and not side by side.
    EXPECT_LT(count->mapToScene({0, 0}).y() + count->height(), action->mapToScene({0, 0}).y());
    EXPECT_LE(action->mapToScene({0, 0}).x() + action->width(), 1366);
}

} // namespace
} // namespace sv::test
