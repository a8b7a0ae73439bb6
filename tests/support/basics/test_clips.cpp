/*
 * Makes test clips by handing ffmpeg synthetic sources, and reads drawn pictures back into colour
 * names, frame numbers or a difference. Writers and readers depend on each other: the colours and
 * bars written are fully dark or fully bright in each channel, and the readers take 70 and below
 * as dark, 185 and above as bright, and what lies between as unknown.
 */
#include "support/basics/test_clips.h"

#include "base/files.h"

#include <QFileInfo>
#include <QProcess>

namespace sv::test {
namespace {

// Creates the clip's folder and overwrites an earlier clip at `path`. Any result but 0 throws,
// which covers a failing ffmpeg as well as one that cannot be started.
QString encode(const QString& path, const QStringList& arguments) {
    createFolder(QFileInfo(path).path());
    if (QProcess::execute("ffmpeg",
                          QStringList{"-nostdin", "-v", "error", "-y"} + arguments + QStringList{path}))
        throw std::runtime_error("ffmpeg could not write a test clip.");
    return path;
}

/// A filter graph of `colors` in turn, whose output is "[out0]".
QString colorSequence(const QStringList& colors, double seconds, QSize size) {
    // Two colours of 1 s at 320x180 give
    // "color=red:s=320x180:d=1[c0];color=blue:s=320x180:d=1[c1];[c0][c1]concat=2[out0]".
    QString sources;
    QString labels;
    for (int index = 0; index < colors.size(); ++index) {
        // To ffmpeg "green" is half bright, with 128 in its channel, which `colorName` would call
        // "other"; "lime" has the full 255.
        const QString color = colors[index] == "green" ? "lime" : colors[index];
        const QString label = QString("[c%1]").arg(index);
        sources += QString("color=%1:s=%2x%3:d=%4%5;")
                       .arg(color)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(seconds)
                       .arg(label);
        labels += label;
    }
    return sources + labels + QString("concat=%1[out0]").arg(colors.size());
}

} // namespace

QString writeColorClip(const QString& path, const QStringList& colors, double seconds, QSize size) {
    // The tone lasts as long as all the colours together: three colours of 1 s take a sine of 3 s.
    return encode(path,
                  {"-f", "lavfi", "-i", colorSequence(colors, seconds, size), "-f", "lavfi", "-i",
                   QString("sine=d=%1").arg(seconds * double(colors.size())), "-c:v", "libx264", "-preset",
                   "ultrafast", "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-f", "mp4"});
}

QString writeHeavyColorClip(const QString& path, const QStringList& colors, double seconds,
                            int megabitsPerSecond, bool indexFirst) {
    const QString rate = QString("%1M").arg(megabitsPerSecond);
    // A constant rate makes x264 pad plain colours with filler.
    QStringList arguments{
        "-f",           "lavfi",       "-i",       colorSequence(colors, seconds, {640, 360}),
        "-c:v",         "libx264",     "-preset",  "ultrafast",
        "-b:v",         rate,          "-minrate", rate,
        "-maxrate",     rate,          "-bufsize", "2M",
        "-x264-params", "nal-hrd=cbr", "-pix_fmt", "yuv420p",
        "-f",           "mp4"};
    if (indexFirst)
        arguments << "-movflags" << "+faststart";
    return encode(path, arguments);
}

QString writeSoundClip(const QString& path, double seconds) {
    return encode(path, {"-f", "lavfi", "-i", QString("sine=d=%1").arg(seconds), "-f", "mp4"});
}

QString writeCounterClip(const QString& path, double seconds, int band, QSize size) {
    // Bar b of a half lies at X mod (W/2) in [b, b + 1) times W/16, and is white when bit 7 - b of N is set.
    const QString bars = "255*mod(floor(N/pow(2,7-floor(mod(X,W/2)/(W/16)))),2)";
    // Frame 5 is 00000101, so bars 5 and 7 are white: for bar 5, floor(5 / 4) is 1 and odd, while
    // for bar 6, floor(5 / 2) is 2 and even. Eight bits wrap at 256, so after 10.24 s the numbers
    // start again from 0.
    const QString luma = QString("if(lt(Y,H*0.6),%1,%2)").arg(bars).arg(band);
    return encode(path, {"-f", "lavfi", "-i",
                         QString("color=black:s=%1x%2:r=%3:d=%4,format=gray,geq=lum='%5',format=yuv420p")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(counterFramesPerSecond)
                             .arg(seconds)
                             .arg(luma),
                         "-c:v", "libx264", "-preset", "ultrafast", "-crf", "12", "-movflags", "+faststart",
                         "-f", "mp4"});
}

std::optional<int> readFrameCounter(const QImage& picture, int half) {
    int number = 0;
    for (int bar = 0; bar < 8; ++bar) {
        // Samples the centre of each bar, away from edges that compression blurs. At 320x240, bar
        // 5 of the right half spans X 260 to 280 and is read at 270; Y is 72, halfway down the 144
        // rows of bars.
        const QPoint middle(int(picture.width() * (half * 0.5 + (bar + 0.5) / 16)),
                            int(picture.height() * 0.3));
        const int grey = qGray(picture.pixel(middle));
        if (grey > 70 && grey < 185)
            return std::nullopt;
        number = number * 2 + (grey >= 185);
    }
    return number;
}

QString colorName(QColor color) {
    int index = 0;
    // Red, green and blue become the bits of an index, red the highest, so the order of the names
    // below matters. Yellow (255, 255, 0) gives 110, which is 6.
    for (const int channel : {color.red(), color.green(), color.blue()}) {
        if (channel > 70 && channel < 185)
            return "other";
        index = index * 2 + (channel >= 185);
    }
    return QStringList{"black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"}[index];
}

double pictureDistance(const QImage& first, const QImage& second) {
    constexpr int side = 128;
    // Scaling both to one size, without keeping proportions, lets pictures of different sizes be
    // compared.
    const QImage a = first.scaled(side, side).convertToFormat(QImage::Format_RGB888);
    const QImage b = second.scaled(side, side).convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    // A row of 128 pixels takes 384 bytes, a multiple of four, so the rows have no padding and
    // each byte counted is a colour channel. Pure red against black gives 255 / 3 = 85.
    for (qsizetype index = 0; index < a.sizeInBytes(); ++index)
        sum += std::abs(a.constBits()[index] - b.constBits()[index]);
    return sum / double(a.sizeInBytes());
}

} // namespace sv::test
