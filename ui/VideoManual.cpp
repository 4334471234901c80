/*
 * Returns the process-wide VideoManual, constructed on the first call.
 */
#include "VideoManual.h"

namespace egd {

VideoManual& VideoManual::shared() {
    static VideoManual manual;
    return manual;
}

} // namespace egd
