// Saves screenshots of destinations and samples, from the real application against a sandbox.
#include "core/language/app_language.h"
#include "shot/sample.h"
#include "support/basics/private_display.h"
#include "support/basics/warnings.h"
#include "ui/theme/text_scale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTest>

#include <iostream>

namespace {

using namespace sv;

// The names come from the route table of a started application, joined with the samples. A sample
// may bear the name of a destination, so duplicates are dropped.
void listNames() {
    test::RunningApp app;
    app.start();
    QStringList names = app.service<RouteTable>().names();
    for (const auto& [name, show] : shot::Sample::all())
        names.append(name);
    names.sort();
    names.removeDuplicates();
    std::cout << names.join('\n').toStdString() << '\n';
}

// Takes one picture in an application of its own, so that nothing a sample did shows up in the
// next. A sample goes before a destination of the same name, and a name that is neither throws.
// The path of the saved picture goes to standard output.
void shoot(const QString& name, const QString& size, const QString& language, const QString& hovered) {
    test::RunningApp app;
    app.machine.platform.deviceLanguage = language;
    // "1920x1080" splits at the x into 1920 and 1080. A part that is not a number becomes 0.
    app.resize({size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()});
    app.start();
    test::await(app.service<AppLanguage>().choose(language));
    if (const auto sample = shot::Sample::all().find(name); sample != shot::Sample::all().end())
        sample->second(app);
    else if (app.service<RouteTable>().find(name))
        app.navigator().openByName(name);
    else
        throw ArgumentError("No such destination or sample. Try --list.");
    // Whatever the last click left under the pointer would glow.
    QTest::mouseMove(&app.window(), {1, 1});
    // On a busy machine the pictures take longer than the animations. Some never come, as offline.
    const auto isLoading = [](const QQuickItem* item) { return item->property("loading").toBool(); };
    // The outcome is ignored on purpose: after ten seconds the picture is taken even if something
    // is still loading.
    std::ignore = sv::test::waitUntil([&] { return std::ranges::none_of(app.shownItems(), isLoading); },
                                      std::chrono::seconds(10));
    if (!hovered.isEmpty())
        app.hover(hovered);
    app.settle(1200);
    const double scale = TextScale::instance().factor();
    // With the name home, the default size and language, and a text factor of 1.5, the name is
    // "home-1920x1080-en-text1.5". A factor of 1 and an empty hover key add nothing.
    const QString scaled = scale == 1 ? QString() : "-text" + QString::number(scale);
    const QString hover = hovered.isEmpty() ? QString() : "-hover-" + hovered;
    std::cout << app.saveScreenshot(name + "-" + size + "-" + language + scaled + hover).toStdString()
              << std::endl;
}

void run(const QApplication& application) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("names", "Destinations or samples.");
    parser.addOptions({{"list", "Lists the names."},
                       {"size", "Sizes, separated by commas.", "WxH", "1920x1080"},
                       {"language", "Language codes, separated by commas.", "code", "en"},
                       {"text-scale", "The system's text scale.", "factor", "1"},
                       {"hover", "The key of a control to rest the pointer on.", "key"}});
    // Ends the process itself for the help option and for options that it does not know.
    parser.process(application);
    TextScale::instance().setFactor(parser.value("text-scale").toDouble());
    if (parser.isSet("list"))
        listNames();

    // Takes every combination: two names in two sizes and two languages give eight pictures.
    for (const QString& name : parser.positionalArguments()) {
        for (const QString& size : parser.value("size").split(',')) {
            for (const QString& language : parser.value("language").split(',')) {
                // Caught for each picture, so one that fails is reported and the rest are still
                // taken.
                try {
                    shoot(name, size, language, parser.value("hover"));
                } catch (const std::exception& error) {
                    qCritical().noquote() << name << error.what();
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the application and outside its block, so the display is there first and
    // outlives it.
    const test::PrivateDisplay display;
    {
        const QApplication application(argc, argv);
        test::collectWarnings();
        run(application);
    }
    // What warns while the application ends counts too.
    return test::takeWarnings().isEmpty() ? 0 : 1;
}
