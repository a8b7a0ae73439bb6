/*
 * Publishes content through the sandbox and reads from the screen which pictures the application
 * then shows; other tests feed pictures from files, bytes and images. A sheet laid over the window
 * carries the pictures under test on plain green, so green at a point means that no picture covers
 * it. The sheet and the services need a started application, whereas folders that replace its data
 * are prepared before start. Pictures load on their own time, so most colours are read after
 * waiting for them to be ready.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "sandbox/world/content.h"
#include "support/journey/journey.h"
#include "ui/pictures/picture_item.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>

namespace sv::test {
namespace {

/// A tall picture, red above and blue below.
QImage twoTone() {
    // Four times as high as wide, so a square crop takes a quarter of the height: from the top it
    // is all red, from the bottom all blue.
    QImage image(200, 800, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The painter lasts for this one statement, so it has let go of the image before the image is
    // returned.
    QPainter(&image).fillRect(0, 400, 200, 400, Qt::blue);
    return image;
}

QByteArray png(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

class Content : public Journey {
protected:
    /// Lays a green sheet of pictures over the running application. They may bind to `input`.
    void showPictures(const QByteArray& children, const QVariant& input = {}) {
        // The application's own engine is used, so the sheet gets the same types and picture
        // loading as the real screens.
        QQmlComponent component(qmlEngine(window().contentItem()->childItems().first()));
        // QML's lime is the pure green that Qt::green names in C++, which is what the tests
        // compare with.
        component.setData(
            "import QtQuick\nimport Starvale.Ui\nRectangle { property var input; z: 1000; color: 'lime'\n"
            "anchors.fill: parent; Flow { anchors.fill: parent; spacing: 4\n" +
                children + "}}",
            QUrl("qrc:/pictures"));
        // Given as initial properties, parent and input are set before the bindings run, so an
        // expression such as input.file finds its value the first time.
        sheet_.reset(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(window().contentItem())}, {"input", input}}));
        ASSERT_TRUE(sheet_) << component.errorString().toStdString();
    }
    // The cast to a reference throws if the key belongs to an item of another type.
    PictureItem& picture(const QString& key) const { return dynamic_cast<PictureItem&>(*item(key)); }
    QColor colorOf(const QString& key, QPointF point = {50, 50}) const {
        const QPoint place = item(key)->mapToScene(point).toPoint();
        return screenshot().pixelColor(place);
    }

    // Stores the bytes as image/png whatever they hold, which lets a test publish a picture that
    // cannot be decoded. The result is used as the image of a published entry.
    Json addMedia(const QByteArray& bytes) {
        return sandbox.with([&](sandbox::World& world) {
            return sandbox::addContentMedia(world, "image/png", bytes.toStdString());
        });
    }
    // Publishes while the window is inactive and waits for a higher revision after it is active
    // again. A revision must be there first, or the first load could pass for the change.
    void publishAndReturn(const Json& changes) {
        const auto& content = service<PublishedContent>();
        ASSERT_EVENTUALLY(content.revision() >= 0);
        const qint64 before = content.revision();
        machine.platform.foreground->setWindowActive(false);
        sandbox.with([&](sandbox::World& world) { sandbox::publishContent(world, changes); });
        machine.platform.foreground->setWindowActive(true);
        ASSERT_EVENTUALLY(content.revision() > before);
    }

    // Owns the sheet and, through it, the pictures on it. As a member of this class it is
    // destroyed before the Journey part of the test.
    std::unique_ptr<QObject> sheet_;
};

TEST_F(Content, WhatIsPublishedAppliesOnReturnAndWhatDoesNotLoadFallsBack) {
    start();
    // The index chooses the built-in picture: "replaced" is archive 01, "cropped" 02 and so on to
    // "garbled" at 05, matching the entries published below.
    showPictures(R"(Repeater { model: ["replaced", "cropped", "hidden", "missing", "garbled"]
        ContentImage { objectName: modelData; width: 100; height: 100
                       reference: "assets/images/idol-archive-0" + (index + 1) + ".png" } })");
    ASSERT_EVENTUALLY(picture("replaced").isReady() && picture("hidden").isReady());

    const Json missing{{"kind", "image"}, {"url", "/v1/content/media/00000000-0000-4000-8000-000000000000"}};
    // Entries 04 and 05 fail in different ways: one address leads to no media, the other gives
    // bytes that are no picture. Both must fall back to the built-in one. A crop at y 100 takes
    // the bottom of the picture, hence blue where the uncropped one is red.
    publishAndReturn(
        {{"items",
          {{"idol.archive-01", {{"image", addMedia(png(twoTone()))}}},
           {"idol.archive-02", {{"image", addMedia(png(twoTone()))}, {"crop", {{"x", 50}, {"y", 100}}}}},
           {"idol.archive-03", {{"hidden", true}}},
           {"idol.archive-04", {{"image", missing}}},
           {"idol.archive-05", {{"image", addMedia("no picture")}}}}}});
    ASSERT_EVENTUALLY(picture("replaced").isReady() && picture("cropped").isReady() &&
                      picture("missing").isReady() && picture("garbled").isReady());
    EXPECT_EQ(colorOf("replaced"), Qt::red);
    EXPECT_EQ(colorOf("cropped"), Qt::blue);
    EXPECT_EQ(colorOf("hidden"), Qt::green);
    EXPECT_EQ(picture("missing").shown(), "assets/images/idol-archive-04.png");
    EXPECT_EQ(picture("garbled").shown(), "assets/images/idol-archive-05.png");

    // The padding makes the manifest too large. Had it been applied, the hidden entry would have
    // left green where red is expected.
    sandbox.with([](sandbox::World& world) {
        sandbox::publishContent(world, {{"items", {{"idol.archive-01", {{"hidden", true}}}}},
                                        {"padding", std::string(512'000, ' ')}});
    });
    // Waits until the reload is finished; read earlier, the colour would prove nothing.
    await(service<PublishedContent>().reload());
    EXPECT_EQ(colorOf("replaced"), Qt::red) << "an oversized manifest was applied";
}

TEST_F(Content, TheStageCatalogLoadsWholeAndAnUploadInItIsFetchedOnce) {
    start();
    const std::string upload = "idol.upload-0123abcd-0000-4000-8000-0123456789ab";
    publishAndReturn({{"items", {{upload, {{"image", addMedia(png(twoTone()))}}}}},
                      {"idolOrder", Json::array({"idol.archive-09", upload})}});
    // The published order puts archive 09 and the upload next to each other, at 41 and 42 of the
    // 121 entries.
    const auto entries = idolStageEntries(service<PublishedContent>(), service<AssetIndex>());
    ASSERT_EQ(entries.size(), 121);
    EXPECT_EQ(entries[41].title, "LOOK 09");
    EXPECT_EQ(entries[42].title, "NEW LOOK");

    // Thumbnail and full picture of each entry, 242 references in all.
    QStringList references;
    for (const IdolStageEntry& entry : entries)
        references << entry.thumbnail << entry.image;
    showPictures(R"(Repeater { model: input
        IdolStageImage { objectName: "look-" + index; width: 76; height: 94; radius: 8; reference: modelData } })",
                 references);
    for (int index = 0; index < references.size(); ++index) {
        const PictureItem& look = picture("look-" + QString::number(index));
        ASSERT_EVENTUALLY(!look.isLoading());
        // A picture that fell back would name another reference here, so loading to an end is not
        // enough.
        EXPECT_EQ(look.shown(), references[index]);
    }
    EXPECT_EQ(await(service<IdolStageSourceLoader>().load(entries[42].image))->bytes, png(twoTone()));
    // By now the sheet and the loader have both asked for the upload, and one fetch must have
    // served them.
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), 1);
    saveScreenshot("stage-catalog");
}

TEST_F(Content, OwnPicturesAreDecodedByContentAlignedAndRounded) {
    start();
    // PNG bytes under a .jpg name: the format has to be told from the content.
    const QString file = machine.platform.folders.temporary + "/misnamed.jpg";
    createFolder(machine.platform.folders.temporary);
    writeFileAtomically(file, png(twoTone()));
    showPictures(R"(
        ContentImage { objectName: "file"; width: 100; height: 100; radius: 30; alignY: 1; reference: input.file }
        ContentImage { objectName: "bytes"; width: 100; height: width / aspectRatio; fit: PictureFit.Contain
                       bytes: input.bytes }
        ContentImage { objectName: "image"; width: 100; height: 100; fit: PictureFit.Contain; image: holder.image }
        ContentImage { id: holder; objectName: "holder"; width: 10; height: 10 }
        ContentImage { objectName: "absent"; width: 100; height: 100; reference: input.file + ".gone" }
        ContentImage { objectName: "animated"; width: 140; height: 140; reference: "assets/images/makeover-sample.gif" }
        FilmStudioImage { objectName: "slot"; width: 100; height: 100; entry: "film.intro"; fallback: "assets/gone.png" }
        MediaThumbnail { width: 120; reference: "assets/images/glam-film-photo-booth.jpg" })",
                 QVariantMap{{"file", file}, {"bytes", png(twoTone())}});
    // Set on the holder, from which "image" takes it through its binding, so the image has to pass
    // from one item to the other.
    item("holder")->setProperty("image", twoTone());
    ASSERT_EVENTUALLY(picture("file").isReady() && picture("bytes").isReady() && picture("image").isReady() &&
                      picture("absent").isFailed() && picture("slot").isFailed() &&
                      picture("animated").isReady());
    EXPECT_EQ(colorOf("file"), Qt::blue);
    // With a radius of 30 the corner's arc is centred on 30, 30. The point 3, 3 is about 38 away,
    // outside the arc, so the sheet shows through.
    EXPECT_EQ(colorOf("file", {3, 3}), Qt::green);
    // At 100 wide the ratio of 1 to 4 makes this item 400 high, so 350 is in the blue half.
    EXPECT_EQ(colorOf("bytes", {50, 350}), Qt::blue);
    EXPECT_EQ(colorOf("image", {50, 20}), Qt::red);
    // Contained in a square of 100, the picture is 25 wide and runs from 37.5 to 62.5, which
    // leaves 20 on the bare sheet.
    EXPECT_EQ(colorOf("image", {20, 20}), Qt::green);
    EXPECT_EQ(colorOf("slot", {10, 10}), QColor(0x3E2256));
    const QColor first = colorOf("animated");
    ASSERT_EVENTUALLY(colorOf("animated") != first);
    saveScreenshot("pictures");

    // It plays through once and then rests on its last frame; shown again, it plays again.
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    QObject::connect(&window(), &QQuickWindow::frameSwapped, sheet_.get(), [&] { sinceFrame.restart(); });
    // The timer starts again with each frame the window shows, so a second without one means the
    // animation has come to rest.
    ASSERT_EVENTUALLY(sinceFrame.elapsed() > 1000);
    const QColor last = colorOf("animated");
    QQuickItem* animated = item("animated");
    animated->setVisible(false);
    animated->setVisible(true);
    ASSERT_EVENTUALLY(colorOf("animated") != last);
    ASSERT_EVENTUALLY(sinceFrame.elapsed() > 1000 && colorOf("animated") == last);
}

TEST_F(Content, APortraitIsCroppedOnlyByTheFrameOfItsExactBytes) {
    const QByteArray reviewed = png(twoTone());
    const QByteArray resized = png(twoTone().scaled(100, 400));
    // The crop is in fractions: from 0.75 of 800 down for a quarter of the height is a 200 by 200
    // square, all of it blue.
    const Json frame{{"width", 200}, {"height", 800}, {"crop", {0, 0.75, 1, 0.25}}};
    const QString folder = machine.platform.folders.temporary;
    createFolder(folder + "/assets/config");
    createFolder(folder + "/assets/data");
    copyFileAtomically(machine.platform.folders.asset("assets/data/catalog.json"),
                       folder + "/assets/data/catalog.json");
    // The resized picture is listed under its own hash too, but with a size of 200 by 800 where it
    // is 100 by 400. A matching hash alone must not be enough for the crop to be applied.
    writeFileAtomically(folder + "/assets/config/portrait-frames.json",
                        encodeJson({{"frames",
                                     {{sha256Hex(reviewed).toStdString(), frame},
                                      {sha256Hex(resized).toStdString(), frame}}}}));
    writeFileAtomically(folder + "/reviewed.png", reviewed);
    writeFileAtomically(folder + "/resized.png", resized);
    // This folder takes the place of the data folder, which is why the catalog was copied into it,
    // and it has to be complete before start.
    machine.platform.folders.data = folder;
    start();

    showPictures("PortraitPreview { width: 200; height: 200; showUnreviewedNote: true; file: input }",
                 folder + "/resized.png");
    ASSERT_EVENTUALLY(showsText("Framing not reviewed"));
    EXPECT_EQ(colorOf("portrait-pixels", {100, 20}), Qt::red);

    // The absent file is replaced at once by one that exists; its failure must not displace the
    // picture asked for after it.
    sheet_->setProperty("input", folder + "/absent.png");
    sheet_->setProperty("input", folder + "/reviewed.png");
    EXPECT_EQ(colorOf("portrait-pixels", {10, 20}), Qt::blue);
    EXPECT_FALSE(showsText("Framing not reviewed"));

    sheet_->setProperty("input", "");
    ASSERT_EVENTUALLY(showsText(tr("사진을 불러오지 못했어요.")));
}

} // namespace
} // namespace sv::test
