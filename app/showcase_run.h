// tabian --showcase DIR: the font and the screen furniture as PNG files, in colour and in mono.
#pragma once

#include <string>

namespace tabian {

int RunShowcase(const std::string& directory);

}  // namespace tabian
