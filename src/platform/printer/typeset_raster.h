// A set page drawn as the paper's dots (720 per inch, page_raster.h), for a print service that
// draws pages itself (the Windows spooler) and for the comparisons with the dot style.
#pragma once

#include "platform/printer/page_raster.h"
#include "platform/services/set_page.h"
#include "platform/printer/typeface.h"

namespace tabian {

// The page's runs and frames drawn with FreeType's outlines, as the PDF places them; false when
// the face cannot be read by the rasterizer (the page is then left as it was).
bool DrawSetPage(const Typeface& face, const SetPage& page, PageBitmap& bitmap);

}  // namespace tabian
