/*
 * Requests a layout rebuild for the graphic's own transform.
 */
#include "engine/canvas/graphic.h"

#include "engine/layout/layout_rebuild.h"

namespace rivelane {

void Graphic::RequestLayout() { LayoutRebuild::Request(GetTransform()); }

}  // namespace rivelane
