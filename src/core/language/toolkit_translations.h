#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace sv {

class AppLanguage;

/// The toolkit's own words, in its dialogs and controls ("Save", "Look in", its columns), in the interface
/// language, from the catalogues that the toolkit ships, and the default locale, in which the toolkit writes
/// dates, sizes and the names of file types. Both follow every change of the language. Hindi has no catalogue
/// of the toolkit, so there its dialogs speak English, with Hindi's formats.
class ToolkitTranslations : public QObject {
public:
    /// Looks for the catalogues in `dataFolder`'s "translations", where an installed program carries them,
    /// and then in the toolkit's own folder.
    ToolkitTranslations(const AppLanguage& language, const QString& dataFolder);
    ~ToolkitTranslations() override;

    /// The files of the catalogues in use.
    QStringList files() const;

private:
    void load(const QString& code);

    QStringList folders_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace sv
