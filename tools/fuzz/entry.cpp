/*
 * Connects libFuzzer to a target's `feed`, with one application object for the whole process and a
 * way to stop on a broken rule.
 */
#include "fuzz/fuzz.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace sv::fuzz {

void require(bool holds, const char* rule) {
    if (!holds)
        qFatal("Broken: %s", rule);
}

QString scratchFile(const QString& name, QByteArrayView bytes) {
    static const QTemporaryDir folder;
    // Not the product's writer, which would wait for the disk at every input.
    QFile file(folder.filePath(name));
    // A short write counts as a failure too. The file closes on return, so the caller finds all
    // bytes in it.
    require(file.open(QFile::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size(),
            "the scratch folder can be written");
    return file.fileName();
}

} // namespace sv::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // QCoreApplication keeps a reference to the count, which must therefore outlive this call.
    static int count = *argc;
    static const QCoreApplication application(count, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sv::fuzz::feed(QByteArrayView(data, qsizetype(size)));
    return 0;
}
