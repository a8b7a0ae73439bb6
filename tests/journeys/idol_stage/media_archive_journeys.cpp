/*
 * Tests the film archive of a signed-in member: filtering, playing a film, starting a creation
 * from it, and reacting to content published while the page is open. Publishing changes the
 * sandbox's content and then reloads the application's PublishedContent until its revision rises,
 * so later checks run against the new state. What the page hands back arrives through callbacks
 * that fill two lists of the fixture, and opened films are found in the record of requested
 * routes.
 */
#include "cloud/content/published_content.h"
#include "routes/lookbook_routes.h"
#include "sandbox/world/content.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

class MediaArchive : public Journey {
protected:
    // The tests open pages at once and rely on this having signed the member in.
    MediaArchive() { signIn(); }

    QString text(const QString& key) const { return item(key)->property("text").toString(); }
    QString top() const { return navigator().names().last(); }
    void backTo(const QString& name) {
        // The named page must lie on the stack, or the loop has nothing to stop at.
        while (top() != name)
            navigator().top()->dismiss();
    }
    void openArchive() {
        // The callbacks write into the fixture, which lets a test compare the whole list and so
        // notice a second call.
        navigator().open(
            MediaArchiveRoute{.templateStrip = true,
                              .onChooseField = [this](const QString& field) { fields << field; },
                              .onCreate = [this](const ArchiveMedia& film) { created << film.id; }});
        item("lookbook-gallery");
    }
    /// Publishes and waits until the application has it.
    void publish(const Json& changes) {
        auto& content = service<PublishedContent>();
        // The first load must be over. Otherwise it could raise the revision by itself and pass
        // for the change published here.
        ASSERT_TRUE(waitUntil([&] { return content.revision() >= 0; }));
        const qint64 before = content.revision();
        sandbox.with([&](sandbox::World& world) { sandbox::publishContent(world, changes); });
        ASSERT_TRUE(waitUntil([&] {
            // A reload is started on every check, so one that began too early to see the change is
            // followed by another.
            content.startReload();
            return content.revision() > before;
        }));
    }
    // Exactly one, so a waiting check sees the page open and a later check sees that it has not
    // opened again.
    bool requestedOnce(const QString& name) const {
        return std::ranges::count(requested, name, [](const auto& request) { return request.first; }) == 1;
    }

    QStringList created;
    QStringList fields;
};

TEST_F(MediaArchive, FiltersByStylePlaysAFilmAndStartsACreationFromIt) {
    openArchive();
    EXPECT_EQ(text("lookbook-visible-count"), "3 FILMS");
    press("lookbook-style-metal");
    EXPECT_EQ(text("lookbook-visible-count"), "1 FILMS");
    EXPECT_TRUE(shows("lookbook-card-template-metal-icon"));
    EXPECT_FALSE(shows("lookbook-card-template-cover-star"));
    press("lookbook-kind-image");
    EXPECT_EQ(text("lookbook-visible-count"), "0 IMAGES");
    // The style filters leave the page together with the films.
    EXPECT_FALSE(shows("lookbook-style-all"));
    press("lookbook-kind-video");
    // The style chosen earlier survives the change of kind: one film is listed, not three.
    EXPECT_EQ(text("lookbook-visible-count"), "1 FILMS");

    press("lookbook-card-template-metal-icon");
    ASSERT_EVENTUALLY(requestedOnce(LookbookDetailRoute::name));
    press("glam-video-get");
    ASSERT_TRUE(item("corvel-video-stop"));
    press("corvel-video-create");
    ASSERT_EVENTUALLY(created == QStringList{"template-metal-icon"});
    // The film's page still lies above the archive and would cover the coach action.
    backTo(MediaArchiveRoute::name);

    press("lookbook-choose-coach");
    press("archive-field-vocal");
    ASSERT_EVENTUALLY(fields == QStringList{"vocal"});
}

TEST_F(MediaArchive, AFilmThatTheServiceHidesStaysListedUntilARefresh) {
    openArchive();
    EXPECT_TRUE(shows("lookbook-card-template-metal-icon"));
    publish({{"items", {{"template.metal-icon", {{"hidden", true}}}}}});
    // The application already has the new content here, so the card stays because the open page
    // keeps its list, not because news is late.
    EXPECT_TRUE(shows("lookbook-card-template-metal-icon"));
    EXPECT_EQ(text("lookbook-visible-count"), "3 FILMS");

    press("lookbook-refresh");
    ASSERT_EVENTUALLY(!shows("lookbook-card-template-metal-icon"));
    EXPECT_EQ(text("lookbook-visible-count"), "2 FILMS");
    EXPECT_TRUE(shows("lookbook-card-template-cover-star"));

    // Published again, it joins the end of the order at once.
    publish({{"items", {{"template.metal-icon", {{"hidden", false}}}}}});
    // No refresh is pressed this time: a returning film appears by itself, whereas a hidden one
    // waits.
    ASSERT_EVENTUALLY(shows("lookbook-card-template-metal-icon"));
}

TEST_F(MediaArchive, OpensTheFilmItWasGivenOnceAndWithoutAChooserHidesTheCoachAction) {
    navigator().open(MediaArchiveRoute{.initialVideoId = "lookbook.template-my-arrival"});
    ASSERT_EVENTUALLY(requestedOnce(LookbookDetailRoute::name));
    // The wait above guarantees a match, so the iterator can be dereferenced. The projection
    // compares by route name.
    const auto opened = std::ranges::find(requested, QString(LookbookDetailRoute::name),
                                          [](const auto& request) { return request.first; });
    const auto route = std::any_cast<LookbookDetailRoute>(opened->second);
    // The id given to the archive carries the prefix "lookbook."; the film itself goes without it.
    EXPECT_EQ(route.film.id, "template-my-arrival");
    EXPECT_EQ(route.films.size(), 3);
    backTo(MediaArchiveRoute::name);
    // New content reaches the open archive, which must not take it as a reason to open its initial
    // film again.
    publish({{"items", {{"template.cover-star", {{"title", "PINK DEBUT II"}}}}}});
    EXPECT_EQ(top(), MediaArchiveRoute::name);
    EXPECT_TRUE(requestedOnce(LookbookDetailRoute::name));
    // The route has no onChooseField, so there is nobody to receive a field.
    EXPECT_FALSE(shows("lookbook-choose-coach"));
}

} // namespace
} // namespace sv::test
