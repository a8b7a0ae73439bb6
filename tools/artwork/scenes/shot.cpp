/*
 * Paints a scene as two layers, a blurred set and a cast on a blank image. Both work out their
 * camera from the same entry through `cameraOf`, which is what makes figures and set agree.
 * `paintShot` keeps the layers apart for clips, which move them separately; `paintScene` joins
 * them and adds air, bloom and cover lines. Places are in centimetres with y pointing down and the
 * floor at 0, so heights are negative.
 */
#include "scenes/shot.h"

#include "figure/figure.h"
#include "paint/effects.h"
#include "sets/set.h"

namespace sv::artwork {
namespace {

// Turns figure units into centimetres: with soles 1400 units below the eyes, the eyes are 156.8 cm
// above the floor.
constexpr double centimetresPerUnit = 0.112;

struct Framing {
    double coverage; ///< centimetres from the top of the picture to its bottom
    double eyeLine;  ///< where the eyes lie, as a fraction of the height
    double yaw = 0, pitch = 0;
};

struct Member {
    Entry entry;
    double x, z;
};

SetDesign designOf(const Entry& entry) {
    // Built once, on the first call. The three groups share one map, where a later set would
    // replace an earlier one of the same name.
    static const SetDesigns designs = [] {
        SetDesigns all = stageSets();
        all.insert(indoorSets());
        all.insert(outdoorSets());
        return all;
    }();
    return named(designs, entry.text("set", "studio"), "set");
}

Palette paletteOf(const Entry& entry) {
    return paletteNamed(entry.text("light", designOf(entry).palette));
}

/// The lead comes first. The others share the lead's wardrobe and have faces and hair of their own.
std::vector<Member> castOf(const Entry& entry) {
    const int count = static_cast<int>(entry.number("cast", 1));
    const bool wide = entry.size.width() > entry.size.height();
    std::vector<Member> cast;
    for (int i = 0; i < count; ++i) {
        Entry member = entry;
        if (i > 0) {
            for (const char* own : {"hair", "fringe", "dye", "mood", "prop", "head", "who", "side", "skin"})
                member.options.remove(own);
            member.options["seed"] += QString("/%1").arg(i);
            // The partner's options go in after the removal above, as `dye` is in both lists, and
            // the pose follows whether the lead sits.
            if (i == 1 && entry.has("partner"))
                member.options.insert({{"man", "1"},
                                       {"jacket", "blazer"},
                                       {"top", "shirt"},
                                       {"bottom", "slacks"},
                                       {"wear", entry.text("partner")},
                                       {"lower", entry.text("partner")},
                                       {"dye", "black"},
                                       {"pose", poseOf(entry).seated ? "sit" : "stand"},
                                       {"under", "white"}});
        }
        // Whole-number division gives ranks 0, 1, 1, 2, 2, so the lead stands in the middle and
        // the others alternate on both sides. Five in a wide picture stand at x = 0, 58, -58, 116,
        // -116.
        const double side = i % 2 == 0 ? -1 : 1, rank = (i + 1) / 2;
        if (count == 2)
            cast.push_back({member.with({{"turn", i == 0 ? "0.8" : "-0.8"}}), side * (wide ? 31 : 18), 0});
        else
            cast.push_back({member, side * rank * (wide ? 58 : 32), rank * (wide ? 34 : 62)});
    }
    return cast;
}

Camera cameraOf(const Entry& entry) {
    static const QMap<QString, Framing> framings = {
        {"eyes", {27, 0.45}},          {"face", {40, 0.44}},         {"bust", {58, 0.38}},
        {"glamour", {66, 0.36}},       {"half", {84, 0.31}},         {"cover", {96, 0.37}},
        {"knee", {128, 0.24}},         {"full", {204, 0.15}},        {"group", {250, 0.27}},
        {"wide", {400, 0.44}},         {"cam1", {62, 0.38, 22}},     {"cam2", {236, 0.24}},
        {"cam3", {98, 0.3, -24}},      {"cam4", {350, 0.38, 8, 19}}, {"cam5", {250, 0.22, -8, -13}},
        {"above", {190, 0.3, 14, 18}}, {"plan", {600, 0.39, 0, 24}},
    };
    const Framing framing = named(framings, entry.text("frame", "half"), "frame");
    const std::vector<Member> cast = castOf(entry);
    const double eyeHeight = poseOf(entry).sole() * centimetresPerUnit;
    // A close frame centres on one figure, the lead unless `focus` names another; wider ones stay
    // on the middle of the group.
    const bool close = framing.coverage < 70 || entry.has("focus");
    const auto focus = static_cast<std::size_t>(entry.number("focus", 0));
    // The target is the middle of the picture. `half` shows 84 cm with the eyes at 0.31, so it
    // aims 0.19 × 84, about 16 cm, below them. The distance has a floor of 110 cm, which `face`
    // uses in place of 60.
    return {.target = world(close && focus < cast.size() ? cast[focus].x : 0,
                            (0.5 - framing.eyeLine) * framing.coverage - eyeHeight, 0),
            .coverage = framing.coverage,
            .distance = std::max(110.0, framing.coverage * (framing.pitch < 0 ? 1.05 : 1.5)),
            .yaw = framing.yaw,
            .pitch = framing.pitch,
            .aim = {entry.number("x", 0.5), entry.number("y", 0.5)}};
}

QImage paintSet(const Entry& entry, const Palette& palette) {
    const Camera camera = cameraOf(entry);
    // The closer the shot, the softer the background; a soft one is painted small.
    const double blur = entry.size.height() * std::min(0.012, 0.42 / camera.coverage - 0.0013);
    // At 1000 pixels high, `half` needs a blur of 3.7 pixels: the set is painted about 2.3 times
    // smaller, blurred by 1.6 there and enlarged again. The factor stops at 3, and beyond that the
    // blur on the small image grows instead.
    const double shrink = std::clamp(blur / 1.6, 1.0, 3.0);
    QImage image = blankImage(entry.size / shrink);
    {
        Set set{Canvas(image), image.rect(), View(camera, image.size()), palette, entry.random("set")};
        designOf(entry).paint(set);
    }
    image = blurred(image, blur / shrink);
    addBloom(image, palette.isDark() ? 0.7 : 0.15);
    addVignette(image, faded(palette.deep, palette.isDark() ? 0.85 : 0.5));
    // The small size was rounded to whole pixels, so the aspect ratio is ignored to get exactly
    // the entry's size.
    return image.scaled(entry.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Has to run before the figure is drawn, as the shadow and the reflection lie beneath it. `height`
// is the distance in pixels from the eyes to the feet.
void drawFooting(const Canvas& ground, const QImage& figure, QPointF feet, double height, bool polished) {
    if (feet.y() > figure.height())
        return;
    ground.soft(feet, height * 0.2, height * 0.028, faded(ink, 0.55));
    if (!polished)
        return;
    const int depth = std::max(1, qRound(height * 0.3));
    QImage mirror = figure.copy(0, qRound(feet.y()) - depth, figure.width(), depth).mirrored();
    {
        QPainter fade(&mirror);
        // Keeps the mirror's own colours and multiplies its opacity by the gradient, from 0.35 at
        // the feet to nothing.
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        fade.fillRect(mirror.rect(), downwards(0, depth, {faded(ink, 0.35), faded(ink, 0)}));
    }
    ground.image(mirror.rect().translated(0, qRound(feet.y())), mirror);
}

} // namespace

Entry inShot(const Entry& entry, int index) {
    Entry shot = entry;
    // Each list wraps at its own length: at index 3, `a,b` gives b, while a single value stays as
    // it is. A comma therefore parts shots and cannot be ordinary text in a value.
    for (QString& value : shot.options) {
        const QStringList items = value.split(',');
        value = items[index % items.size()];
    }
    return shot;
}

int shotCount(const Entry& entry) {
    qsizetype count = 1;
    for (const QString& value : entry.options)
        count = std::max(count, value.count(',') + 1);
    return static_cast<int>(count);
}

Picture paintCast(const Entry& entry) {
    const Palette palette = paletteOf(entry);
    const View view(cameraOf(entry), entry.size);
    const std::vector<Member> cast = castOf(entry);
    Picture picture{blankImage(entry.size), {}};
    // Runs from the last member to the lead, so that the figures in front cover those behind.
    for (std::size_t i = cast.size(); i-- > 0;) {
        const Member& member = cast[i];
        const Pose pose = poseOf(member.entry);
        const QPointF eyes = view.project(world(member.x, -pose.sole() * centimetresPerUnit, member.z));
        const QPointF feet(eyes.x(), view.project(world(member.x, 0, member.z)).y());
        // `scale` is pixels per figure unit at this member's depth, and the offsets below are in
        // those units.
        const double height = feet.y() - eyes.y(), scale = height / pose.sole();
        if (std::abs(eyes.x() - entry.size.width() / 2.0) > entry.size.width() / 2.0 + 300 * scale)
            continue;

        // A layer of its own lets the tints and the rim light be worked out for this figure alone.
        QImage figure = blankImage(entry.size);
        // With the feet out of the picture, a lone figure may lean into the pose.
        const bool leans = cast.size() == 1 && !pose.seated && feet.y() > entry.size.height() * 1.15;
        drawFigure(Canvas(figure).at(eyes, leans ? -pose.headTilt * 0.4 : 0, scale),
                   lookOf(member.entry, palette), pose);
        // The room's light: colour from one side, and shade that deepens away from the face.
        const QColor dusk = mix(palette.middle, QColor(0x8a2440), 0.6);
        const double strength = palette.isDark() ? 1 : 0.45;
        tint(figure, blend(eyes - QPointF(190 * scale, 0), eyes + QPointF(230 * scale, 40 * scale),
                           {faded(palette.glow, 0.2 * strength), faded(palette.glow, 0.02),
                            faded(dusk, 0.05 * strength), faded(dusk, 0.22 * strength)}));
        tint(figure, downwards(eyes.y() + 140 * scale, feet.y(),
                               {faded(dusk, 0), faded(dusk, 0.08 * strength), faded(dusk, 0.16 * strength)}));
        addRimLight(figure, lit(palette.glow, 0.25), lit(palette.accent, 0.2), std::max(1.4, 7.5 * scale));

        const Canvas canvas(picture.image);
        if (pose.seated)
            canvas.soft(eyes + QPointF(0, 590 * scale), 280 * scale, 190 * scale, faded(ink, 0.7));
        drawFooting(canvas, figure, feet, height, designOf(entry).polished);
        canvas.image(figure.rect(), figure);
        // The face is kept in fractions of the picture, so it holds at any size: at a scale of 1
        // in a picture 1100 high, its height is 0.2. It stays empty when the focused figure was
        // skipped above.
        if (i == static_cast<std::size_t>(entry.number("focus", 0)))
            picture.face = {{eyes.x() / entry.size.width(), (eyes.y() + 10 * scale) / entry.size.height()},
                            220 * scale / entry.size.height()};
    }
    return picture;
}

Shot paintShot(const Entry& entry) {
    const Palette palette = paletteOf(entry);
    const Picture cast = paintCast(entry);
    QImage backdrop = paintSet(entry, palette);
    {
        const Canvas canvas(backdrop);
        if (cast.face) {
            const double reach = cast.face->height * entry.size.height() * 1.5;
            canvas.glowing().soft(
                {cast.face->centre.x() * entry.size.width(), cast.face->centre.y() * entry.size.height()},
                reach, reach * 1.2, faded(palette.glow, 0.4));
        }
        drawBokeh(canvas, entry, palette);
        // Drawn after the set was blurred, so the title stays sharp, and on the backdrop, so the
        // cast can cover it.
        drawMasthead(canvas, entry, palette);
    }
    return {backdrop, cast.image, cast.face, palette, entry.text("air", designOf(entry).air)};
}

Picture paintScene(const Entry& entry) {
    const Shot shot = paintShot(entry);
    QImage image = shot.backdrop;
    Canvas(image).image(image.rect(), shot.cast);
    drawAir(Canvas(image), entry, shot, 0);
    // Bloom comes before the cover lines, which it would otherwise soften, and `mono` comes last,
    // so that it takes the colour from the lettering too.
    addBloom(image, shot.palette.isDark() ? 0.16 : 0.06);
    drawCoverLines(Canvas(image), entry, shot.palette);
    if (entry.has("mono"))
        removeColour(image);
    return {image, shot.face};
}

} // namespace sv::artwork
