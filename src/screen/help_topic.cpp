// The help topic of the screen shown.
#include "screen/help_topic.h"

namespace tabian {
namespace {
HelpTopic current = HelpTopic::None;
}  // namespace

HelpTopicScope::HelpTopicScope(HelpTopic topic) : previous_(current) { current = topic; }

HelpTopicScope::~HelpTopicScope() { current = previous_; }

HelpTopic CurrentHelpTopic() { return current; }

}  // namespace tabian
