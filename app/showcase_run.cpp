// Drawing the showcase pages with graphics open in colour, then in mono.
#include "showcase_run.h"

#include <filesystem>

#include "platform/backends/headless.h"
#include "platform/host/files.h"
#include "platform/pc/graph.h"
#include "platform/pc/program_end.h"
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
    // An operator's bad folder is said in one line, not taken for a fault of the program.
    std::error_code error;
    std::filesystem::create_directories(pages, error);
    if (error) throw ProgramEnd(2, "the showcase cannot be saved in " + pages + ": " + error.message());
    if (!host::FolderWritable(pages))
      throw ProgramEnd(2, "the showcase cannot be saved in " + pages + ": the folder is read-only");
    SaveFontShowcase(pages);
    SaveFurnitureShowcase(pages);
    CloseGraph();
  }
  return 0;
}

}  // namespace tabian
