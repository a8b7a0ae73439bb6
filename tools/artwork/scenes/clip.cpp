/*
 * Cuts a clip into shots and composes the frame for a given time. The constructor fixes the cut
 * times; `frameAt` finds the shot for its time, fetches the painted layers through `take` and
 * moves them as whole images, so set and cast are painted once for each shot and not for each
 * frame.
 */
#include "scenes/clip.h"

#include "paint/effects.h"

namespace sv::artwork {

Clip::Clip(Entry described) : entry(std::move(described)), cuts{0} {
    const double length = entry.number("seconds", 6);
    if (entry.has("cuts")) {
        for (const QString& time : entry.text("cuts").split(';'))
            cuts.push_back(time.toDouble());
    } else {
        const double hold = entry.number("hold", 2.5);
        // Leaves the last shot up to 1.5 holds long rather than adding a very short one: 6 seconds
        // with a hold of 2.5 give cuts at 0, 2.5 and 6.
        while (cuts.back() + hold * 1.5 < length)
            cuts.push_back(cuts.back() + hold);
    }
    cuts.push_back(length);
}

const Clip::Take& Clip::take(int number) {
    // With more cuts than shots the numbering wraps, and a stored take is used again.
    const int index = number % shotCount(entry);
    if (!takes.contains(index)) {
        const Entry described = inShot(entry, index);
        const Shot shot = paintShot(described);
        const bool eyesShow = shot.face && shot.face->height > 0.2;
        takes[index] = {described, shot,
                        eyesShow ? paintCast(described.with({{"blink", "1"}})).image : shot.cast};
    }
    return takes[index];
}

QImage Clip::frameAt(double time) {
    // The end is left out of the search, so that a time equal to the length still falls in the
    // last shot.
    const auto next = std::upper_bound(cuts.begin(), cuts.end() - 1, time);
    const int number = static_cast<int>(next - cuts.begin()) - 1;
    const double elapsed = time - next[-1], progress = elapsed / (*next - next[-1]);
    const Take& current = take(number);
    const double width = entry.size.width(), height = entry.size.height();

    const double push = number % 2 == 0 ? progress : 1 - progress;
    const double beat = time * entry.number("tempo", 2.6);
    // The slide stays within 0.4 either way, less than the 0.5 it is added to, so the enlarged
    // layer still covers both sides of the frame.
    const auto zoomed = [&](double zoom, double slide) {
        return QRectF((1 - zoom) * width * (0.5 + slide), (1 - zoom) * height * 0.35, width * zoom,
                      height * zoom);
    };
    QImage frame(entry.size, QImage::Format_RGB32);
    {
        const Canvas canvas(frame);
        canvas.image(zoomed(1.04 + 0.03 * push, (progress - 0.5) * 0.8), current.shot.backdrop);
        // The cast leans from the ground up and dips on the beat.
        const QTransform sway = QTransform::fromTranslate(0, height * (1 + 0.005 * (1 + std::sin(beat * 2))))
                                    .shear(0.016 * std::sin(beat), 0)
                                    .translate(0, -height);
        const bool blink = std::fmod(elapsed, 2.9) > 1.3 && std::fmod(elapsed, 2.9) < 1.43;
        canvas.transformed(sway).image(zoomed(1.03 + 0.07 * push, 0),
                                       blink ? current.blinking : current.shot.cast);
        drawAir(canvas, current.entry, current.shot, time);
        // A flash on each cut, but not at the start of the clip: it fades from 0.4 to 0 in 0.16
        // seconds.
        if (number > 0 && elapsed < 0.16)
            canvas.fill(box(0, 0, width, height), faded(current.shot.palette.glow, 0.4 - elapsed * 2.5));
    }
    if (entry.has("mono"))
        removeColour(frame);
    return frame;
}

} // namespace sv::artwork
