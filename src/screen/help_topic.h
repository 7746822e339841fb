// Which page of the help F1 opens on the screen shown: each screen of the program's own names its
// topic for as long as it runs, and the innermost one counts (the certificate dialog opened from a
// found record is the dialog's). The help itself stands above the screens; they only say where
// they are.
#pragma once

namespace tabian {

enum class HelpTopic {
  None,  // F1 is an ordinary key here (the main menu has its own F1)
  Contents,
  RecordForm,
  Search,
  PrintRun,
  CertificateDialog,
  CertificateDate,
  SignatoryNames,
  YearFiles,
  SchoolSettings,
  Office,
};

// The topic while it lives; the one before it again afterwards.
class HelpTopicScope {
 public:
  explicit HelpTopicScope(HelpTopic topic);
  ~HelpTopicScope();
  HelpTopicScope(const HelpTopicScope&) = delete;
  HelpTopicScope& operator=(const HelpTopicScope&) = delete;

 private:
  HelpTopic previous_;
};

HelpTopic CurrentHelpTopic();

}  // namespace tabian
