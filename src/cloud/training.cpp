#include "cloud/training.h"

namespace sv {

bool trainingAvailable(const QString& field) {
    return field == "dance" || field == "acting";
}

} // namespace sv
