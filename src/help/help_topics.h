// F1 on the program's screens: the help opened at the page of the screen shown, and the screen
// given back as it was when the help is left.
#pragma once

#include <string>

#include "screen/help_topic.h"

namespace tabian {

// The page of the shipped help (counted from 1) for a topic, and the tag that page carries in
// [brackets] on its "=" line in assets/help.txt; 0 and "" for HelpTopic::None.
int HelpPageOf(HelpTopic topic);
std::string HelpTagOf(HelpTopic topic);

// Opens the help at the topic's page, without the intro and closing boxes, and puts the screen
// back (both pages, the drawing state) when the operator leaves with Esc or pages past the end.
void ShowHelpAt(HelpTopic topic);

// Makes F1 open the help of the screen shown wherever a key is read (keyboard.h's interceptor).
void InstallHelpKey();

}  // namespace tabian
