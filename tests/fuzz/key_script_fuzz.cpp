// Fuzz target: any text as a key script.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "platform/formats/key_script.h"

namespace tabian::fuzz {

int FuzzKeyScript(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::deque<ScriptItem> items;
  try {
    items = ParseKeyScript(text);
  } catch (const KeyScriptError& error) {
    // A refusal names a line that exists and never carries a NUL.
    if (error.Line() < 1 || std::string(error.what()).find('\0') != std::string::npos) std::abort();
    return 0;
  }
  // Every item is taken once it is due; the clock jumps to each due time, so a script of long
  // waits plays at once.
  const std::size_t count = items.size();
  KeyScriptPlayer player(std::move(items));
  std::int64_t now = 0;
  std::size_t taken = 0;
  while (const auto due = player.HeadDueAt()) {
    if (*due < now) std::abort();
    now = *due;
    std::size_t step = 0;
    if (player.DueKey(now, [&](const std::string&) { ++step; })) {
      player.TakeKey(now);
      ++step;
    }
    // The head was due, so something is taken each time round: the play always ends.
    taken += step;
    if (step == 0 || taken > count) std::abort();
  }
  if (taken != count) std::abort();
  return 0;
}

}  // namespace tabian::fuzz

TABIAN_FUZZ_ENTRY(FuzzKeyScript)
