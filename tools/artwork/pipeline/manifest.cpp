/*
 * Turns the manifest's text into entries, one for each file to paint. A line that starts with a
 * space is joined to the one before; the words of the joined line then set the section's options,
 * store a named set of options or list files. The parser keeps the current section, the
 * definitions and the paths so far, so lines are read in order and a definition has to come before
 * its use.
 */
#include "pipeline/manifest.h"

#include <QRegularExpression>
#include <QSet>

namespace sv::artwork {
namespace {

using Options = QMap<QString, QString>;

/// The items of `{a,b}` or `{01..12}`.
QStringList braceItems(const QString& inside) {
    QStringList items;
    for (const QString& item : inside.split(',')) {
        // Numbers are padded to the width of the first one, so `08..10` gives 08, 09, 10.
        const QStringList ends = item.split("..");
        // A name without braces arrives here as empty text and gives one empty item, so it still
        // yields one file.
        if (ends.size() == 1)
            items << item;
        else
            for (int n = ends[0].toInt(); n <= ends[1].toInt(); ++n)
                items << QString::number(n).rightJustified(ends[0].size(), '0');
    }
    return items;
}

QSize parseSize(const QString& text) {
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    // Text that is not a number reads as 0, which makes the size empty and fails as well.
    if (size.isEmpty())
        fail(QString("\"%1\" is not a size").arg(text));
    return size;
}

class Parser {
public:
    void read(const QString& line) {
        static const QRegularExpression word(R"((?:[^\s"]|"[^"]*")+)");
        QStringList words;
        for (const auto& match : word.globalMatch(line))
            words << match.captured().remove('"');
        if (words.isEmpty())
            return;
        if (words[0] == "section")
            section = optionsIn(words);
        else if (words[0] == "define")
            definitions['@' + words.value(1)] = optionsIn(words);
        else
            addFiles(words);
    }

    std::vector<Entry> entries;

private:
    [[nodiscard]] Options optionsIn(const QStringList& words) const {
        Options options;
        for (const QString& word : words) {
            if (word.startsWith('@'))
                options.insert(named(definitions, word, "definition"));
            else if (word.contains('='))
                options[word.section('=', 0, 0)] = word.section('=', 1);
        }
        return options;
    }

    void addFiles(const QStringList& words) {
        static const QRegularExpression braces(R"(\{([^}]*)\})");
        const QStringList patterns = words.filter(QRegularExpression("^[^@=]+$"));
        Options options = section;
        // Inserted second, so that the line's own options replace those of the section.
        options.insert(optionsIn(words));
        const QStringList items = braceItems(braces.match(patterns.value(0)).captured(1));
        for (qsizetype i = 0; i < items.size(); ++i) {
            // The seed is the first path without its size, so all files listed on one line share
            // it.
            Options own{{"seed", QString(patterns.value(0)).replace(braces, items[i]).section(':', 0, 0)}};
            // Values parted by `|` take turns over the items: with three files, `black|red` gives
            // black, red, black. A `-` leaves the option out for that file.
            for (const auto& [key, value] : options.asKeyValueRange())
                if (const QString picked = value.split('|')[i % (value.count('|') + 1)]; picked != "-")
                    own[key] = picked;
            for (QString pattern : patterns)
                add(pattern.replace(braces, items[i]), own);
        }
    }

    void add(const QString& file, const Options& options) {
        Entry entry{file.section(':', 0, 0), {}, options};
        entry.size = parseSize(file.contains(':') ? file.section(':', 1)
                                                  : entry.text(entry.isClip() ? "clipSize" : "size"));
        if (paths.contains(entry.path))
            fail(entry.path + " is listed twice");
        paths << entry.path;
        entries.push_back(std::move(entry));
    }

    Options section;
    QMap<QString, Options> definitions;
    QSet<QString> paths;
};

} // namespace

std::vector<Entry> parseManifest(const QString& text) {
    Parser parser;
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Kept before the continuation lines move `i` on, so a mistake is reported at the line
        // where its entry starts.
        const qsizetype number = i + 1;
        QString line = lines[i];
        while (lines.value(i + 1).startsWith(' '))
            line += lines[++i];
        try {
            if (!line.startsWith('#'))
                parser.read(line);
        } catch (const std::runtime_error& error) {
            fail(QString("manifest line %1: %2").arg(number).arg(error.what()));
        }
    }
    return std::move(parser.entries);
}

} // namespace sv::artwork
