/*
 * Runs the artwork tool from the command line: it reads the manifest, keeps the entries whose path
 * matches, and hands them with the cache and the target folders to install. The folder options are
 * all required, and a missing one ends the run with the help text and status 2. A failure that
 * arrives as an exception is printed and ends it with 1.
 */
#include "pipeline/files.h"
#include "pipeline/install.h"
#include "pipeline/manifest.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace sv::artwork;

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Handing every layer back to the system and faulting it in again costs as much as the painting.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Up to 256 MiB of free memory stays at the top of the heap, so a layer of 2048 by 2048
    // pixels, 16 MiB and thus below the mapping threshold, can reuse it.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    // This must come before the application object, which reads the platform in its constructor;
    // painting then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Paints a stand-in for every picture and clip of the application.");
    arguments.addHelpOption();
    const QList<QCommandLineOption> folders = {
        {"source", "The generator's folder, with manifest.txt.", "folder"},
        {"real", "The repository's assets.", "folder"},
        {"cache", "Where stand-ins are kept, unless STARVALE_ARTWORK_CACHE is set.", "folder"},
        {"packaged", "Receives the packaged assets and their index.", "folder"},
        {"store", "Receives the files that are downloaded on first use.", "folder"},
    };
    arguments.addOptions(folders);
    arguments.addOption({"only", "Paints only the paths that match.", "pattern"});
    arguments.process(application);
    for (const QCommandLineOption& folder : folders)
        if (!arguments.isSet(folder))
            arguments.showHelp(2);

    try {
        const QString source = arguments.value("source");
        std::vector<Entry> entries = parseManifest(QString::fromUtf8(readFile(source + "/manifest.txt")));
        // Without --only the pattern is empty and matches every path.
        const QRegularExpression only(arguments.value("only"));
        std::erase_if(entries, [&](const Entry& entry) { return !entry.path.contains(only); });
        install(entries,
                Cache(qEnvironmentVariable("STARVALE_ARTWORK_CACHE", arguments.value("cache")), source),
                {arguments.value("real"), arguments.value("packaged"), arguments.value("store")});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
