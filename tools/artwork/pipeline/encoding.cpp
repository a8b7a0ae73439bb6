/*
 * Turns an entry into a file and describes files for the index. Clips and GIFs are drawn frame by
 * frame and piped as raw pixels into ffmpeg; other pictures are saved by Qt. finish waits for an
 * external program and turns its failure into an exception. measure reads the file from disk, so
 * it has to run after any padding.
 */
#include "pipeline/encoding.h"

#include "pipeline/files.h"
#include "scenes/clip.h"
#include "scenes/graphics.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>

namespace sv::artwork {
namespace {

void finish(QProcess& process) {
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // A program that never started still shows a normal exit with code 0, so that case is tested
    // separately.
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        fail(QString("%1 failed: %2 %3")
                 .arg(process.program(), process.errorString(), process.readAllStandardError()));
}

void writeClip(const Entry& entry, const QString& file) {
    Clip clip(entry);
    // The rate bends slightly so that a whole number of frames lasts exactly as long as asked.
    const int frames = qRound(clip.seconds() * (entry.isClip() ? 24 : 8));
    // A clip of 2.52 seconds gets 60 frames at 60000/2520 per second. The text is split at spaces
    // below, so no argument may contain one; the file name is added separately.
    QString arguments =
        QString("-v error -y -f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3/%4 -i - -threads 1 -filter_threads 1 ")
            .arg(entry.size.width())
            .arg(entry.size.height())
            .arg(frames * 1000)
            .arg(qRound(clip.seconds() * 1000));
    if (entry.isClip()) {
        arguments +=
            "-vf scale=out_color_matrix=bt709:flags=fast_bilinear -colorspace bt709 -color_primaries bt709 "
            "-color_trc bt709 -c:v libx264 -preset superfast -bf 0 -crf 25 -g 24 -pix_fmt yuv420p -movflags "
            "+faststart";
        // Leaves room for padding: 1000000 bytes over 9 seconds give 740000 bits per second, and
        // ten seconds at that rate, one of them for the buffer, make 925000 bytes.
        if (entry.has("bytes"))
            arguments += QString(" -maxrate %1 -bufsize %1")
                             .arg(qRound(entry.number("bytes", 0) * 7.4 / (clip.seconds() + 1)));
    } else {
        arguments += "-vf split[a][b];[a]palettegen[p];[b][p]paletteuse";
    }

    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments.split(' ') << file);
    for (int i = 0; i < frames && ffmpeg.state() != QProcess::NotRunning; ++i) {
        const QImage frame = clip.frameAt(clip.seconds() * i / frames);
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Drains the buffer after each frame, so that raw frames do not pile up in memory.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(-1)) {
        }
    }
    finish(ffmpeg);
    if (entry.has("bytes"))
        writeFile(file, padded(readFile(file), entry.text("bytes").toLongLong()));
}

} // namespace

QByteArray padded(const QByteArray& mp4, qsizetype size) {
    const qsizetype missing = size - mp4.size();
    // A box needs 8 bytes for its length and type, so even an exact fit is refused. From 1000 to
    // 1020 bytes the box is 20 long, header included.
    if (missing < 8)
        fail(QString("%1 bytes do not fit into %2").arg(mp4.size()).arg(size));
    QByteArray filler(missing, '\0');
    qToBigEndian(static_cast<quint32>(missing), filler.data());
    return mp4 + filler.replace(4, 4, "free");
}

std::optional<Face> writeStandIn(const Entry& entry, const QString& file) {
    if (entry.isClip() || entry.path.endsWith(".gif")) {
        writeClip(entry, file);
        return {};
    }
    const Picture picture = paintPicture(entry);
    // One pixel near the corner decides whether transparency is kept, so the picture must be at
    // least 2 by 2.
    const bool cutOut = qAlpha(picture.image.pixel(1, 1)) < 128;
    const int quality = file.endsWith(".png") ? 55 : 88; // for PNG: a quicker, lighter compression
    if (!picture.image.convertToFormat(cutOut ? QImage::Format_ARGB32 : QImage::Format_RGB32)
             .save(file, nullptr, quality))
        fail("cannot save the picture; is Qt's plug-in for its format installed?");
    return picture.face;
}

QJsonObject measure(const QString& file) {
    const QByteArray bytes = readFile(file);
    // The zeros remain for files that are neither clips nor readable images.
    QJsonObject record{{"bytes", bytes.size()}, {"sha256", sha256(bytes)}, {"width", 0}, {"height", 0}};
    if (file.endsWith(".mp4")) {
        QProcess probe;
        probe.start(
            "ffprobe",
            QString("-v error -select_streams v:0 -show_entries stream=width,height,duration -of json")
                    .split(' ')
                << file);
        finish(probe);
        const QJsonValue stream = QJsonDocument::fromJson(probe.readAllStandardOutput())["streams"][0];
        record["width"] = stream["width"];
        record["height"] = stream["height"];
        // ffprobe gives the duration as text in seconds: 2.520000 becomes 2520.
        record["durationMs"] = qRound(stream["duration"].toString().toDouble() * 1000);
    } else if (const QSize size = QImageReader(file).size(); size.isValid()) {
        record["width"] = size.width();
        record["height"] = size.height();
    }
    return record;
}

} // namespace sv::artwork
