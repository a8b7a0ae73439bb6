#pragma once

#include "desktop/monitor/pc_part_model.h"

namespace sv {

class DramaSetModel;

/// A studio set's cameras on the desktop's part page: the member's stills and films where they have come,
/// the set's samples elsewhere. The selection and the console follow the set's page.
class DramaSetPartModel : public PcPartModel {
public:
    DramaSetPartModel(ScreenContext context, DramaSetModel& page);

protected:
    void start() override;
    PcPart describe() override;

private:
    DramaSetModel& page_;
};

} // namespace sv
