// Makes HELP.VGA from the editable help source: make_help SOURCE.txt OUT.VGA
// Faults are reported as SOURCE:LINE: message, and then nothing is written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "help_builder/help_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help SOURCE.txt OUT.VGA\n";
    return 2;
  }
  const std::string sourcePath = argv[1];
  const std::string outPath = argv[2];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::cerr << sourcePath << ": cannot be read\n";
    return 1;
  }
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const tabian::HelpBuild build = tabian::BuildHelpPages(source);
  for (const tabian::HelpSourceFault& fault : build.faults)
    std::cerr << sourcePath << ":" << fault.line << ": " << fault.message << "\n";
  if (!build.faults.empty()) return 1;

  // Written beside the target and renamed, so a failed build never leaves half a file.
  const std::string partPath = outPath + ".part";
  {
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    out << tabian::HelpFileBytes(build.pages);
    out.close();
    if (!out) {
      std::cerr << partPath << ": cannot be written\n";
      std::remove(partPath.c_str());
      return 1;
    }
  }
  if (std::rename(partPath.c_str(), outPath.c_str()) != 0) {
    std::cerr << outPath << ": cannot be written\n";
    std::remove(partPath.c_str());
    return 1;
  }
  std::cout << outPath << ": " << build.pages.size() << " pages\n";
  return 0;
}
