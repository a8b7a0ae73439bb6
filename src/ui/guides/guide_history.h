#pragma once

#include "base/async/task_owner.h"

#include <QSet>

#include <map>

namespace sv {

class CorvelStore;

/// Remembers which guides were met, as empty marker files below one folder.
class BasicGuideHistory : public TaskOwner {
public:
    explicit BasicGuideHistory(QString directory) : directory_(std::move(directory)) {}

    /// True when the guide is met for the first time, or when the disk cannot tell: it then opens rather than
    /// stays hidden. Throws `ArgumentError` for an id that is not fit to be a file's name.
    Task<bool> claim(QString id);

private:
    QString directory_;
    QSet<QString> claimed_;
};

/// The computer's history, and one for each account store.
class GuideHistories {
public:
    explicit GuideHistories(const QString& applicationSupportFolder);

    /// The computer's for a null `store`.
    std::shared_ptr<BasicGuideHistory> of(const std::shared_ptr<CorvelStore>& store);

private:
    std::shared_ptr<BasicGuideHistory> shared_;
    std::map<std::weak_ptr<CorvelStore>, std::shared_ptr<BasicGuideHistory>, std::owner_less<>> ofStores_;
};

} // namespace sv
