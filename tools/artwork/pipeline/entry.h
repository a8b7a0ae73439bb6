#pragma once

#include "paint/random.h"

#include <QMap>
#include <QSize>

#include <stdexcept>

namespace sv::artwork {

/// One file of the manifest. Whatever its options leave open is drawn by lot from its seed.
struct Entry {
    QString path; ///< below `assets/`
    QSize size;
    QMap<QString, QString> options;

    [[nodiscard]] bool has(const QString& key) const { return options.contains(key); }
    [[nodiscard]] QString text(const QString& key, const QString& fallback = {}) const {
        return options.value(key, fallback);
    }
    [[nodiscard]] double number(const QString& key, double fallback) const {
        return has(key) ? text(key).toDouble() : fallback;
    }
    /// A generator of its own for each purpose, so that a new choice does not reshuffle the others.
    [[nodiscard]] Random random(const QString& purpose) const { return Random(text("seed") + '/' + purpose); }
    [[nodiscard]] QString choice(const QString& key, std::initializer_list<const char*> choices) const {
        return text(key, random(key).pick(choices));
    }
    [[nodiscard]] Entry with(const QMap<QString, QString>& changes) const {
        Entry changed = *this;
        changed.options.insert(changes);
        return changed;
    }
    [[nodiscard]] bool isClip() const { return path.endsWith(".mp4"); }
};

[[noreturn]] inline void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

/// Looks up a name from the manifest; a misspelt one stops the build.
template <typename T>
T named(const QMap<QString, T>& table, const QString& name, const char* what) {
    const auto found = table.find(name);
    if (found == table.end())
        fail(QString("unknown %1 \"%2\"").arg(what, name));
    return *found;
}

} // namespace sv::artwork
