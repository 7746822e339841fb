// Drawing the showcase pages with graphics open in colour, then in mono.
#include "showcase_run.h"

#include <filesystem>

#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/ink.h"
#include "screen/showcase.h"

namespace tabian {

int RunShowcase(const std::string& directory) {
  for (bool mono : {false, true}) {
    HeadlessSettings settings;
    settings.mono = mono;
    HeadlessBackend backend(settings);
    MonoMode = mono;
    InitGraph(mono ? HercMono : EgaVgaDriver, mono ? HercMonoHi : VgaMed);
    SetViewPort(mono ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
    const std::string pages = directory + (mono ? "/mono" : "/colour");
    std::filesystem::create_directories(pages);
    SaveFontShowcase(pages);
    SaveFurnitureShowcase(pages);
    CloseGraph();
  }
  return 0;
}

}  // namespace tabian
