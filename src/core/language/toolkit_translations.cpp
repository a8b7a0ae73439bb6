#include "core/language/toolkit_translations.h"

#include "core/language/app_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sv {
namespace {

/// The toolkit's modules that the program shows words of: dialogs and buttons, the controls, the player's
/// errors.
constexpr const char* catalogues[] = {"qtbase", "qtdeclarative", "qtmultimedia"};

} // namespace

ToolkitTranslations::ToolkitTranslations(const AppLanguage& language, const QString& dataFolder)
    : folders_{dataFolder + "/translations", QLibraryInfo::path(QLibraryInfo::TranslationsPath)} {
    // Ours are installed after the tables' translator, so they are asked first; a text of ours is in none of
    // them.
    connect(&language, &AppLanguage::aboutToChange, this, [this](const Language& next) { load(next.code); });
    load(language.code());
}

ToolkitTranslations::~ToolkitTranslations() {
    QLocale::setDefault(QLocale::system());
}

QStringList ToolkitTranslations::files() const {
    QStringList files;
    for (const auto& translator : installed_)
        files << translator->filePath();
    return files;
}

void ToolkitTranslations::load(const QString& code) {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
    // "pt" is read as Brazil's, the catalogue that the toolkit has.
    const QLocale locale(code);
    // Before the translators, whose change tells the dialogs to write their texts again.
    QLocale::setDefault(locale);
    for (const char* catalogue : catalogues) {
        for (const QString& folder : folders_) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(locale, catalogue, "_", folder))
                continue;
            QCoreApplication::installTranslator(translator.get());
            installed_.push_back(std::move(translator));
            break;
        }
    }
}

} // namespace sv
