// Reference runs: what a scenario leaves (its files, the printer's bytes, the speaker's sound, the
// screens at its shots) is stored under tests/scenario/reference/<run>/ and every later run is
// compared with it byte for byte.
//
// After an intended change, run the tests once with TABIAN_REGENERATE=1: the stored outcomes are
// written anew, and the change shows in review as a diff of those files. A missing reference is
// a failure that says how to make it.
#pragma once

#include <string>

namespace tabian::testing {

class ReferenceRun {
 public:
  // `run` names the folder: letters, digits, '-' and '_'.
  explicit ReferenceRun(std::string run);

  // One outcome under its label (a file name inside the run's folder).
  void Expect(const std::string& label, const std::string& bytes) const;
  // The bytes of a file the run left; a missing file is a failure.
  void ExpectFile(const std::string& label, const std::string& path) const;

  static bool Regenerating();
  std::string Folder() const;

 private:
  std::string run_;
};

}  // namespace tabian::testing
