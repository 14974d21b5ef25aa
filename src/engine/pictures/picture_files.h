// Picture files in and out. A file's size is checked before any memory is claimed for it: one that
// is too large throws OutOfRangeError, and one that is damaged FormatError.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "engine/pictures/bitmap.h"

namespace rivelane {

// PNG or JPEG, told apart by content.
Bitmap DecodePicture(ByteView file);

// At `scale` times the size that the file states. Throws as DecodePicture does, and FormatError
// for a file that would take too long to draw.
Bitmap RasteriseSvg(std::string_view svg, int scale);
// Whether RasteriseSvg takes the file at `scale`.
bool CanRasteriseSvg(std::string_view svg, int scale);

// Without an alpha channel if the picture is opaque.
Bytes EncodePng(const Bitmap& bitmap);
// Quality is from 1 to 100. Transparency is dropped.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace rivelane
