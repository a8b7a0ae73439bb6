/*
 * Gathers the JSON tables in the program's resources into one hash, keyed by source text and
 * language code, and answers lookups from it.
 */
#include "core/language/translation_tables.h"

#include "base/files.h"
#include "base/json.h"

#include <QDirIterator>
#include <QHash>

namespace sv {
namespace {

using Rows = QHash<std::pair<QString, QString>, QString>;

Rows loadRows() {
    QStringList files;
    for (QDirIterator found(":/translations", QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(found.next());
    // Last table first, so that an earlier one overwrites it.
    std::ranges::sort(files, std::greater());

    Rows rows;
    for (const QString& file : files) {
        const Json table = parseJson(readFile(file)).value();
        for (const auto& [source, translations] : table.items()) {
            // `insert` replaces the value of an equal key: of a/x.json and b/x.json, b is read
            // first and a's text stays.
            for (const auto& [code, text] : translations.items())
                rows.insert({QString::fromStdString(source), QString::fromStdString(code)},
                            text.get<QString>());
        }
    }
    return rows;
}

} // namespace

std::optional<QString> findTranslation(const QString& source, const QString& code) {
    // Built on the first lookup, once even with several threads, and only read afterwards.
    static const Rows rows = loadRows();
    const auto row = rows.constFind({source, code});
    return row == rows.constEnd() ? std::nullopt : std::optional(*row);
}

} // namespace sv
