#include "core/language/app_language.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/account_routes.h"
#include "routes/camera_routes.h"
#include "routes/idol_routes.h"
#include "support/journey/journey.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTreeView>

namespace sv::test {
namespace {

/// The texts of the shell's views fit at the two sizes of a desktop and in both languages of the sources.
class DesktopFit : public Journey {
protected:
    /// Every shown text inside the view `key` that is cut or drawn below the smallest size a caption may
    /// take.
    QStringList cutOrSmall(const QString& key) const {
        QStringList faults;
        const QQuickItem* view = item(key);
        for (QQuickItem* shown : shownItems()) {
            const QString text = shown->property("text").toString();
            // A picture without its image names its slot, in small type.
            if (!shown->inherits("QQuickText") || text.isEmpty() || !view->isAncestorOf(shown) ||
                text.startsWith("home.step."))
                continue;
            if (shown->property("truncated").toBool())
                faults << "cut: " + text;
            if (shown->property("font").value<QFont>().pixelSize() < 11)
                faults << "small: " + text;
        }
        return faults;
    }

    /// The texts of a tile, in the window.
    QList<QRectF> textsOf(const QString& key) const {
        QList<QRectF> rects;
        const QQuickItem* tile = item(key);
        for (QQuickItem* shown : shownItems()) {
            if (shown->inherits("QQuickText") && tile->isAncestorOf(shown) &&
                !shown->property("text").toString().isEmpty())
                rects << shown->mapRectToScene({0, 0, shown->width(), shown->height()});
        }
        return rects;
    }

    /// An item's place in the window.
    QRectF placeOf(const QString& key) const {
        const QQuickItem* shown = item(key);
        return shown->mapRectToScene({0, 0, shown->width(), shown->height()});
    }

    /// Full screens, a window below a title bar, a low window and a small one.
    static inline const QList<QSize> sizes{{1366, 768}, {1920, 1080}, {1366, 748}, {1366, 700}, {1280, 720}};

    template <typename Check>
    void inEverySizeAndLanguage(int view, Check check) {
        for (const QSize size : sizes) {
            resize(size);
            start();
            service<PcShellState>().go(view);
            for (const char* language : {"ko", "en"}) {
                await(service<AppLanguage>().choose(language));
                settle(300);
                SCOPED_TRACE(
                    QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(language).toStdString());
                check();
            }
            quit();
        }
    }
};

TEST_F(DesktopFit, TheHomeStepsKeepTheirTitlesCaptionsAndMargins) {
    inEverySizeAndLanguage(PcView::Home, [this] {
        EXPECT_EQ(cutOrSmall("pc-home-view"), QStringList());
        for (const char* step :
             {"home.step.coach", "home.step.makeup", "home.step.stage", "home.step.film"}) {
            const QQuickItem* tile = item(step);
            const QRectF bounds = tile->mapRectToScene({0, 0, tile->width(), tile->height()});
            const QList<QRectF> texts = textsOf(step);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                EXPECT_LE(texts[i].bottom(), bounds.bottom() - 4) << step << " keeps a margin below its text";
                // The boxes of texts include the room of their lines; a few pixels of it may meet.
                for (qsizetype j = i + 1; j < texts.size(); ++j)
                    EXPECT_LE(texts[i].intersected(texts[j]).height(), 3)
                        << step << " draws one text over another";
            }
        }
        // The guide, the heading of the steps, the steps and the gates keep room between them.
        const QQuickItem* heading =
            findText(service<AppLanguage>().code() == "ko" ? "무대까지 4단계" : "Four steps to the stage");
        ASSERT_TRUE(heading);
        const QRectF headingPlace = heading->mapRectToScene({0, 0, heading->width(), heading->height()});
        EXPECT_GE(headingPlace.top() - placeOf("home-guide").bottom(), 6) << "the heading touches the guide";
        EXPECT_GE(placeOf("home.step.coach").top() - headingPlace.bottom(), 4)
            << "the steps touch their heading";
        EXPECT_GE(placeOf("home.gate.idol").top() - placeOf("home.step.coach").bottom(), 6)
            << "the steps touch the gates";
    });
}

TEST_F(DesktopFit, TheMakeupDiarysCameraMapSpreadsItsMarkersOverTheStage) {
    // A guest's picker has no film panel under the stage, which has its width only after a first layout.
    for (const QSize size : sizes) {
        resize(size);
        start();
        navigator().open(IdolMakeupRoute{});
        ASSERT_EVENTUALLY(shows("cam-marker-5"));
        settle(300);
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QRectF stage = placeOf("camera-field-2-overhead");
        EXPECT_GE(stage.width(), 240);
        EXPECT_NEAR(stage.width() / stage.height(), 1.8, 0.02);
        QList<QRectF> markers;
        for (int camera = 1; camera <= 5; ++camera) {
            markers << placeOf(QString("cam-marker-%1").arg(camera));
            EXPECT_TRUE(stage.contains(markers.last())) << "marker " << camera << " leaves the stage";
        }
        for (qsizetype i = 0; i < markers.size(); ++i) {
            for (qsizetype j = i + 1; j < markers.size(); ++j)
                EXPECT_FALSE(markers[i].intersects(markers[j]))
                    << "markers " << i + 1 << " and " << j + 1 << " meet";
        }
        quit();
    }
}

TEST_F(DesktopFit, TheOpenStudioShowsItsStageWithoutThePicturesOwnMapAndLegend) {
    // Drawn into the stage picture: a map in a box at its upper right and a legend strip along its bottom,
    // which the page's panels would cover in part.
    const QRectF map{0.8, 0.05, 0.18, 0.33};
    const double legendTop = 0.89;
    for (const QSize size : sizes) {
        resize(size);
        start();
        signIn();
        navigator().open(PublicStudioRoute{"assets/images/public-studio-sample-1.png"});
        ASSERT_EVENTUALLY(shows("public-sample-0"));
        settle(300);
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QRectF picture = placeOf("concept-background");
        const QRectF window{{0, 0}, QSizeF(size)};
        EXPECT_TRUE(picture.contains(window)) << "the picture covers the page";
        EXPECT_FALSE(window.intersects({picture.x() + map.x() * picture.width(),
                                        picture.y() + map.y() * picture.height(),
                                        map.width() * picture.width(), map.height() * picture.height()}))
            << "the picture's map shows";
        EXPECT_GE(picture.y() + legendTop * picture.height(), size.height()) << "the picture's legend shows";
        quit();
    }
}

TEST_F(DesktopFit, TheCastingHubShowsWholeDisciplinesAndProfiles) {
    inEverySizeAndLanguage(PcView::Casting, [this] {
        EXPECT_EQ(cutOrSmall("taste-survey-hub"), QStringList());
        // Where the lead coaches' cards grow past the window, the page scrolls to show the row whole, clear
        // of the window's foot.
        item("casting-roster-coach_t01")->forceActiveFocus(Qt::TabFocusReason);
        settle(100);
        const QRectF page = placeOf("taste-survey-hub");
        const QRectF last = placeOf("casting-roster-coach_t01");
        EXPECT_GE(last.top(), page.top());
        EXPECT_LE(last.bottom(), page.bottom() - 12) << "the roster meets the window's foot";
    });
}

TEST_F(DesktopFit, TheGuidebooksFeatureMapKeepsOneSizeOfTextAndWholeNames) {
    inEverySizeAndLanguage(PcView::Guidebook, [this] {
        EXPECT_EQ(cutOrSmall("pc-guidebook-view"), QStringList());
        QSet<int> sizes;
        for (const char* name : {"사진선택 · 데뷔 포토", "Photo select · debut photo", "룩북 (이미지 · 영상)",
                                 "Lookbook (images · films)", "필름 · 풀메", "Film · makeup"}) {
            if (const QQuickItem* label = findText(name))
                sizes << label->property("font").value<QFont>().pixelSize();
        }
        EXPECT_EQ(sizes.size(), 1) << "the names of the map are drawn at one size";
    });
}

TEST_F(DesktopFit, TheStudioPanelsShowWholeFilmLinesAndFacts) {
    // The theater's films name their set below their titles; the makeup part's facts tell its flow.
    for (const int view : {PcView::Theater, PcView::IdolMakeup})
        inEverySizeAndLanguage(view, [this] { EXPECT_EQ(cutOrSmall("pc-part-side"), QStringList()); });
}

TEST_F(DesktopFit, TheStudioRailsShowWholeTitles) {
    // The makeup part's six tiles have the longest titles; one too long for a narrow tile takes a second
    // line.
    inEverySizeAndLanguage(PcView::IdolMakeup, [this] {
        QStringList faults;
        for (QQuickItem* shown : shownItems()) {
            if (shown->objectName().startsWith("pc-source-"))
                faults << cutOrSmall(shown->objectName());
        }
        EXPECT_EQ(faults, QStringList());
    });
}

TEST_F(DesktopFit, TheDebutStudiosTemplatesAndTheDramaSetsShowWholeNames) {
    // Six template cards to a row, and a strip of sets whose names take up to three lines.
    inEverySizeAndLanguage(PcView::Studio,
                           [this] { EXPECT_EQ(cutOrSmall("pc-studio-view"), QStringList()); });
    inEverySizeAndLanguage(PcView::Drama, [this] { EXPECT_EQ(cutOrSmall("pc-drama-strip"), QStringList()); });
}

TEST_F(DesktopFit, TheCardAfterASignInEndsInsideTheWindow) {
    start();
    const auto member = sandbox.seededMember();
    navigator().open(LoginRoute{});
    type("login-email", QString::fromStdString(member.email));
    type("login-password", QString::fromStdString(member.password));
    press("email-submit");
    ASSERT_EVENTUALLY(shows("login-continue"));
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        for (const char* language : {"ko", "en"}) {
            await(service<AppLanguage>().choose(language));
            settle(300);
            SCOPED_TRACE(
                QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(language).toStdString());
            const QQuickItem* card = item("account-stage-card");
            EXPECT_LE(card->mapRectToScene({0, 0, card->width(), card->height()}).bottom(),
                      size.height() - 8);
            EXPECT_TRUE(shows("login-close"));
        }
    }
}

TEST_F(DesktopFit, TheSaveDialogShowsWholeSizesTypesAndDates) {
    // A folder that holds a picture of some size, which the dialog lists in its columns.
    const QString folder = machine.path("pictures");
    QDir().mkpath(folder);
    QImage noise(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    ASSERT_TRUE(noise.save(folder + "/look.png"));
    start();
    const auto dialogs = makeSystemFileDialogs(machine.platform.foreground);
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        for (const char* language : {"ko", "en", "es"}) {
            await(service<AppLanguage>().choose(language));
            SCOPED_TRACE(
                QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(language).toStdString());
            auto chosen = dialogs->chooseSavePath("look.png", {"png"});
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->setViewMode(QFileDialog::Detail);
            dialog->setDirectory(folder);
            auto* tree = dialog->findChild<QTreeView*>("treeView");
            // What the detail view's cells need; the tree's own measure is not public.
            const QAbstractItemView& cells = *tree;
            const auto cell = [&](int column) { return tree->model()->index(0, column, tree->rootIndex()); };
            const auto fits = [&](int column) {
                return tree->columnWidth(column) >= cells.sizeHintForColumn(column) &&
                       tree->columnWidth(column) >= tree->header()->sectionSizeHint(column);
            };
            const int columns = tree->model()->columnCount();
            // A worker reads the file's size and date, and the columns take their widths at the next layout.
            std::ignore = waitUntil(
                [&] {
                    return !cell(1).data().toString().isEmpty() &&
                           std::ranges::all_of(std::views::iota(0, columns), fits);
                },
                std::chrono::seconds(5));
            ASSERT_FALSE(cell(1).data().toString().isEmpty());
            for (int column = 0; column < columns; ++column) {
                EXPECT_TRUE(fits(column))
                    << cell(column).data().toString().toStdString() << " under "
                    << tree->model()->headerData(column, Qt::Horizontal).toString().toStdString();
            }
            dialog->reject();
            EXPECT_EQ(await(std::move(chosen)), std::nullopt);
        }
    }
}

TEST_F(DesktopFit, TheStudioViewNamesItsScenesInTheMembersLanguage) {
    start();
    service<PcShellState>().go(PcView::Studio);
    ASSERT_EVENTUALLY(showsText("The Last Audition"));
    EXPECT_FALSE(showsText("마지막 오디션"));
}

} // namespace
} // namespace sv::test
