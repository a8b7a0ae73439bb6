#pragma once

#include "desktop/monitor/pc_part_model.h"
#include "desktop/sets/drama_sets.h"

namespace sv {

/// The commercial-style sample films, with the frames that they were made of.
class PcTheaterModel : public PcPartModel {
public:
    using PcPartModel::PcPartModel;

protected:
    PcPart describe() override;
};

/// A part that is shown as a page of the idol course.
class PcIdolPartModel : public PcPartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString pageName READ pageName NOTIFY partChanged)

public:
    using PcPartModel::PcPartModel;

    virtual QString pageName() const = 0;

protected:
    /// The five cameras of `set`, without lengths.
    QList<PcPartSource> camsOf(const DramaSet& set) const;
    /// The cameras of `set`, with the second selected, and the actions that shoot in it and open its console.
    PcPart partOfSet(const DramaSet& set);
};

class PcIdolFilmModel : public PcIdolPartModel {
public:
    using PcIdolPartModel::PcIdolPartModel;

    QString pageName() const override { return "film"; }

protected:
    void start() override;
    PcPart describe() override;

private:
    Task<> findClips();
};

class PcIdolMakeupModel : public PcIdolPartModel {
public:
    using PcIdolPartModel::PcIdolPartModel;

    QString pageName() const override { return "makeup"; }

protected:
    PcPart describe() override;
};

/// The open studio on its theatre stage.
class PcStudioOneModel : public PcIdolPartModel {
public:
    using PcIdolPartModel::PcIdolPartModel;

    QString pageName() const override { return "studio-1"; }

protected:
    PcPart describe() override;
};

/// Music show hall A.
class PcStudioTwoModel : public PcIdolPartModel {
public:
    using PcIdolPartModel::PcIdolPartModel;

    QString pageName() const override { return "studio-2"; }

protected:
    PcPart describe() override;
};

} // namespace sv
