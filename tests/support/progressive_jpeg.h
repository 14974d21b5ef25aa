// Hand-made JPEG files, for what an encoder would never write.
#pragma once

#include "base/bytes.h"

namespace rivelane {

// A grey progressive JPEG of `side` by `side` (a multiple of 8) in `scans` scans: the first has the
// DC coefficients, and each other refines the first AC coefficient again, which a decoder takes
// with a warning. The blocks are all alike, so each scan is a few bytes however large the picture.
Bytes ProgressiveJpeg(int side, int scans);

}  // namespace rivelane
