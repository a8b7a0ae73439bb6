/*
 * Turns one manifest entry and a palette into the Look of a figure. lookOf settles first whether
 * it is a man, because chooseFace and chooseClothes both branch on that. Values named in the entry
 * can take the place of drawn ones, and a dark palette counts as evening, which shifts clothes,
 * colours and headwear. Within the clothes each choice leans on earlier ones: the jacket limits
 * top and bottom, and all three steer the colours.
 */
#include "figure/look.h"

#include "paint/colour.h"

namespace sv::artwork {
namespace {

void chooseFace(Look& look, const Entry& entry) {
    Random random = entry.random("face");
    // The draws share one sequence, so their order matters: a skin is drawn even when the entry
    // names one, or iris, lips and eyes would change along with it.
    look.skin = random.pick({0xffe4d6, 0xfddfcd, 0xffe7dd, 0xf9d6bf, 0xffe2d0, 0xf5cdb2});
    if (entry.has("skin"))
        look.skin = dyeNamed(entry.text("skin"));
    look.iris = random.pick({0x8a5236, 0x6e4030, 0xa8703c, 0x6c7fa8, 0x7d5a9e, 0x74503e});
    look.lips = random.pick({0xe8506c, 0xdc3a56, 0xf0687a, 0xe0587e, 0xea6458});
    if (entry.has("lips"))
        look.lips = dyeNamed(entry.text("lips"));
    look.makeup = entry.number("makeup", look.man ? 0.25 : 1);
    // A man's default lies between 1.02 * 0.8 = 0.816 and 1.24 * 0.8 = 0.992.
    look.eyeOpen = entry.number("eyes", random.between(1.02, 1.24) * (look.man ? 0.8 : 1));
    look.blinking = entry.has("blink");
    look.eyeSlant = random.between(-1, 7);
    look.mood = look.man ? entry.choice("mood", {"calm", "calm", "smile"})
                         : entry.choice("mood", {"calm", "calm", "smile", "smile", "smile", "laugh", "wink"});
    look.hairColour = dyeNamed(entry.choice("dye", {"black", "black", "espresso", "espresso", "chestnut",
                                                    "blonde", "silver", "wine", "copper", "honey"}));
    look.hair = look.man
                    ? entry.text("hair", "short")
                    : entry.choice("hair", {"long", "long", "waves", "waves", "waves", "bob", "pony", "bun"});
    look.fringe = entry.choice("fringe", {"bangs", "centre", "side"});
}

void chooseClothes(Look& look, const Entry& entry, const Palette& palette) {
    Random random = entry.random("clothes");
    const auto colour = [&](const char* key, const QColor& fallback) {
        return entry.has(key) ? dyeNamed(entry.text(key)) : fallback;
    };
    const bool evening = palette.isDark();
    if (look.man)
        look.jacket = entry.choice("jacket", {"blazer", "blazer", "leather", "bomber", "varsity", "coat"});
    else if (evening)
        look.jacket = entry.choice("jacket", {"none", "none", "blazer", "leather", "tweed"});
    else
        look.jacket =
            entry.choice("jacket", {"none", "cardigan", "tweed", "varsity", "denim", "track", "blazer"});
    const bool tailored = look.jacket == "blazer" || look.jacket == "coat";
    look.top = look.man ? entry.choice("top", {tailored ? "shirt" : "tee", "turtle"})
               : look.jacket == "none"
                   ? entry.choice("top", {"corset", "corset", evening ? "corset" : "shirt"})
                   : entry.choice("top", {"tank", "corset", "tank", "turtle"});
    // A tailored man finds slacks twice in his list, and a gown is offered only in the evening and
    // without a jacket.
    look.bottom = look.man  ? entry.choice("bottom", {"slacks", tailored ? "slacks" : "cargo"})
                  : evening ? entry.choice("bottom", {"pleats", look.jacket == "none" ? "gown" : "slacks"})
                            : entry.choice("bottom", {"pleats", "pleats", "cargo"});

    const QColor black = dyeNamed("black"), paper = dyeNamed("white");
    const QColor main = look.jacket == "denim" ? dyeNamed("denim")
                        : evening
                            ? random.pick({palette.cloth, palette.cloth, black, shaded(palette.glow, 0.25)})
                            : random.pick({palette.cloth, palette.accent, palette.deep});
    // This is set even when the jacket is "none", because the top and a matching bottom take their
    // colour from it.
    look.jacketColour = colour("wear", main);
    // A jacket of lightness 0.85 gets black or the palette's deep colour beneath it, while one at
    // 0.8 or less gets paper.
    const QColor contrast = look.jacketColour.lightnessF() > 0.8F ? (evening ? black : palette.deep) : paper;
    look.topColour = colour("under", look.jacket == "none" ? look.jacketColour : contrast);
    // A suit's bottom repeats the jacket's colour unless the entry sets "lower".
    const bool suit = tailored || look.jacket == "tweed" || look.bottom == "gown" || look.top == "corset";
    look.bottomColour = colour("lower", suit      ? look.jacketColour
                                        : evening ? black
                                                  : random.pick({dyeNamed("denim"), black, paper}));
    look.shoeColour = evening ? black : paper;
    look.sequins = entry.number("sequins", evening && !look.man ? 1 : 0) > 0;
}

} // namespace

Look lookOf(const Entry& entry, const Palette& palette) {
    // A recurring character keeps face and hair from picture to picture.
    const Entry person = entry.with({{"seed", entry.text("who", entry.text("seed"))}});
    Look look;
    look.seed = person.text("seed");
    look.man = entry.number("man", 0) > 0;
    chooseFace(look, person);
    // The clothes get the picture's own entry and not person, so they follow its seed even where
    // the face follows "who".
    chooseClothes(look, entry, palette);
    look.headwear = look.man ? entry.text("head", "none")
                             : entry.choice("head", {"none", "none", "none", "none", "clips", "clips",
                                                     palette.isDark() ? "headset" : "ribbon"});
    look.prop = entry.text("prop", "none");
    return look;
}

} // namespace sv::artwork
