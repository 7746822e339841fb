// What the clerk is told, in Thai, of a print queue that will not print: one sentence per state,
// the same at the printer-ready prompt and in a job's notice, short enough for the prompt's one
// line with a queue name of a few letters.
#pragma once

#include <string>

#include "platform/host/print_service.h"

namespace tabian {

// `named` is the printer as the clerk knows it ("เครื่องพิมพ์ office"); empty for Ready.
std::string QueueStateWords(QueueState state, const std::string& named);

}  // namespace tabian
