/*
 * Keeps one built-in table of outside services and uses it twice: sites lists them for display,
 * and visit opens one. The list leaves the address out, so the caller hands back a slug, and visit
 * looks up the address then, with the settings going before the table.
 */
#include "ui/glam/access/official_sites.h"

#include "base/settings.h"
#include "ui/links/corvel_link.h"

namespace sv {
namespace {

struct OfficialSite {
    const char* name;
    const char* slug;
    const char* url;
    const char* logo = nullptr;
};

// A slug is also the key into the settings and, where no logo is given, the name of the picture,
// so changing one affects both.
constexpr OfficialSite officialSites[] = {
    {"Claude", "claude", "https://claude.ai", "assets/images/glam-site-claude.png"},
    {"MiniMax", "minimax", "https://www.minimax.io"},
    {"Kling", "kling", "https://klingai.com", "assets/images/glam-site-kling.png"},
    {"Grok", "grok", "https://grok.com", "assets/images/glam-site-grok.png"},
    {"Higgsfield", "higgsfield", "https://higgsfield.ai"},
    {"Gemini", "gemini", "https://gemini.google.com", "assets/images/glam-site-gemini.png"},
    {"Google AI", "google-ai", "https://ai.google"},
    {"SeaArt", "seaart", "https://www.seaart.ai"},
    {"Google Flow", "google-flow", "https://labs.google/flow"},
    {"Wan", "wan", "https://wan.video"},
    {"OpenAI", "openai", "https://openai.com"},
};

} // namespace

QVariantList OfficialSites::sites() const {
    QVariantList list;
    for (const OfficialSite& site : officialSites) {
        // Without a logo of its own, "minimax" gives "assets/images/official-sites/minimax.png".
        const QString logo =
            site.logo ? site.logo : QString("assets/images/official-sites/%1.png").arg(site.slug);
        list << QVariantMap{{"name", site.name}, {"slug", site.slug}, {"logo", logo}};
    }
    return list;
}

void OfficialSites::visit(const QString& slug) {
    for (const OfficialSite& site : officialSites) {
        // An unknown slug, or a call without a screen, opens nothing.
        if (slug == site.slug && screen())
            screen()->launch(openCorvelLink(screen(), screen()->settings().sites.value(slug, site.url)));
    }
}

} // namespace sv
