/*
 * Keeps the colour schemes and dyes that can be asked for by name. Each table is built on first
 * use and then shared, and named throws for a name that the table lacks. The two are separate:
 * gold and red occur in both with different values.
 */
#include "paint/palette.h"

#include "pipeline/entry.h"

namespace sv::artwork {

Palette paletteNamed(const QString& name) {
    // The five values follow the field order of Palette, from deep to cloth, as 0xRRGGBB. The
    // second one decides isDark: rose, with 0xf59ac0, has a lightness of 0.78 and counts as light;
    // gold, with 0x4b2a2c, has 0.23 and counts as dark.
    static const QMap<QString, Palette> palettes = {
        {"rose", {0xc2467f, 0xf59ac0, 0xffe3ec, 0xc9a6ff, 0xfdf3f6}},
        {"lilac", {0x6d51b8, 0xb9a0ee, 0xf6e4ff, 0xffa8d8, 0xfff1b8}},
        {"mint", {0x2b8f8c, 0x8edcc8, 0xeefff0, 0xffc2d4, 0xfff7f2}},
        {"sky", {0x3a6cc4, 0x8fc3f5, 0xf0f8ff, 0xffc6e4, 0xffffff}},
        {"peach", {0xcf6260, 0xfcb49c, 0xfff0d8, 0xff8fb1, 0xfff6ea}},
        {"lemon", {0xd08a2e, 0xfad67c, 0xfffbe0, 0x8fd3f0, 0x6f9bdc}},
        {"orange", {0xc2411f, 0xfa8d45, 0xffe2a8, 0xff6f91, 0xfff4e6}},
        {"ivory", {0x9a7d78, 0xe6d5c8, 0xfffaf0, 0xf0b9b0, 0x2a2433}},
        {"sunset", {0x45296e, 0xe77b94, 0xffd49a, 0xa98bff, 0xfff1e6}},
        {"neon", {0x0b0726, 0x35166e, 0xff4fb4, 0x3fdcff, 0xe9e4f7}},
        {"violet", {0x120720, 0x4a1d7a, 0xd58cff, 0xff8fc8, 0xf6dcf0}},
        {"gold", {0x130a12, 0x4b2a2c, 0xffcd78, 0xff9a6b, 0xf7ecd8}},
        {"red", {0x16040c, 0x70102a, 0xff5468, 0xffc08a, 0x201822}},
        {"blue", {0x040a22, 0x143a80, 0x6cc4ff, 0xc49bff, 0xdfe6f5}},
        {"magenta", {0x1c0620, 0x82195f, 0xff86c4, 0xffd9a0, 0xffc4de}},
        {"emerald", {0x03130f, 0x0f5040, 0xffdf9e, 0x6ff0c4, 0xf9f0de}},
        {"silver", {0x0c0d16, 0x3c4258, 0xe6eeff, 0xa9b8ff, 0xc9cfdf}},
    };
    return named(palettes, name, "palette");
}

QColor dyeNamed(const QString& name) {
    static const QMap<QString, QColor> dyes = {
        {"black", 0x251e2e},  {"espresso", 0x3e2829}, {"chestnut", 0x74452f}, {"copper", 0xb85c36},
        {"honey", 0xe2b068},  {"blonde", 0xf0d49c},   {"silver", 0xcdd0e2},   {"pink", 0xf7a3c4},
        {"lilac", 0xbfa4ec},  {"wine", 0x7a1c3c},     {"navy", 0x232c58},     {"white", 0xfbf6f4},
        {"cream", 0xf8e9d0},  {"red", 0xd81f3d},      {"mint", 0x93e2cc},     {"ice", 0xb4dcfa},
        {"denim", 0x5884c0},  {"yellow", 0xffd352},   {"olive", 0x757c48},    {"gold", 0xe6bb66},
        {"camel", 0xc39562},  {"emerald", 0x13795e},  {"violet", 0x6b3bb8},   {"fuchsia", 0xee3f94},
        {"orange", 0xff8a3c}, {"grey", 0x85869a},
    };
    // A leading # leaves the parsing to QColor, so the table and its error concern plain names
    // only.
    return name.startsWith('#') ? QColor(name) : named(dyes, name, "colour");
}

} // namespace sv::artwork
