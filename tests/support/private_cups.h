// A CUPS server of the test's own, never the machine's: its configuration, spool, logs and a
// local socket in a scratch folder, and queues whose backend (a script of the test's) copies each
// job into a file there. Clients reach it with CUPS_SERVER set to Server().
#pragma once

#include <string>
#include <vector>

namespace tabian::testing {

class PrivateCups {
 public:
  // Starts cupsd and waits for its socket; when it cannot, Running() is false and Why() says why
  // (the tests then skip).
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Running() const { return running_; }
  const std::string& Why() const { return why_; }
  std::string Server() const { return folder_ + "/socket"; }

  // A queue printing through the copying backend, enabled and accepting; the default one when
  // asked. A PDF printer's (its driver passes PDF on as it is), or a raw one's (no driver, the
  // "Local Raw Printer" of a dot-matrix printer).
  bool AddQueue(const std::string& name, bool makeDefault, bool raw = false);
  // A CUPS command (cupsdisable, cupsreject, lpstat ...) against this server; true on exit 0.
  bool Command(const std::vector<std::string>& command) const;

  struct Job {
    std::string title;
    std::string bytes;
    std::string options;  // as the backend gets them: name=value, separated by spaces
  };
  // The jobs the backend has written so far, in order, waiting up to timeoutMs for `count`.
  std::vector<Job> Jobs(std::size_t count, int timeoutMs) const;

 private:
  std::string folder_;
  int daemon_ = -1;
  bool running_ = false;
  std::string why_;
};

}  // namespace tabian::testing
