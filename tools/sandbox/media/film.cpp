/*
 * Turns a still picture into a short film by writing the treated picture to a temporary folder and
 * letting ffmpeg zoom into it. The call blocks until the film is complete, and its bytes are
 * returned in memory, since the folder vanishes with `work`.
 */
#include "sandbox/media/film.h"

#include "sandbox/common.h"
#include "sandbox/media/picture.h"

#include <QProcess>
#include <QTemporaryDir>

namespace sv::sandbox {

std::string makeFilm(const std::string& picture, int seconds) {
    constexpr int framesPerSecond = 24;
    const QTemporaryDir work;
    const std::filesystem::path folder = work.path().toStdString();
    const std::string still = treatPicture(picture);
    writeFile(folder / "still.png", still);

    // Fits the picture into 640 by 640: 1080 by 1536 becomes 450 by 640. The minimum of 16 keeps a
    // very narrow picture from losing a side.
    const QSize size = probePicture(still).size.scaled(640, 640, Qt::KeepAspectRatio).expandedTo({16, 16});
    // The zoom grows from 1 to 1.08 over all frames, 96 for four seconds. `y` holds the lower edge
    // in place, so the mark there stays in view. Clearing the lowest bit makes both sides even,
    // which yuv420p needs with libx264.
    const QString zoom =
        QStringLiteral("zoompan=z=1+0.08*on/%1:x=(iw-iw/zoom)/2:y=ih-ih/zoom:d=%1:s=%2x%3:fps=%4")
            .arg(seconds * framesPerSecond)
            .arg(size.width() & ~1)
            .arg(size.height() & ~1)
            .arg(framesPerSecond);
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(work.path());
    // The command is split at blanks, so neither the filter nor a file name may contain one; plain
    // names relative to the working directory ensure that, wherever the temporary folder lies.
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        QStringLiteral("-nostdin -v error -i still.png -vf %1 -c:v libx264 -preset ultrafast -threads 1 "
                       "-g 12 -pix_fmt yuv420p -movflags +faststart -fflags +bitexact film.mp4")
            .arg(zoom)
            .split(u' '));
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg made no film: " + ffmpeg.readAllStandardError().toStdString());
    return readFile(folder / "film.mp4").value();
}

} // namespace sv::sandbox
