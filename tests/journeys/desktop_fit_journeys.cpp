#include "core/language/app_language.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/account_routes.h"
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

    template <typename Check>
    void inEverySizeAndLanguage(int view, Check check) {
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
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
    });
}

TEST_F(DesktopFit, TheCastingHubShowsWholeDisciplinesAndProfiles) {
    inEverySizeAndLanguage(PcView::Casting,
                           [this] { EXPECT_EQ(cutOrSmall("taste-survey-hub"), QStringList()); });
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
