// The rules' texts in the player's language.
#pragma once

#include <QString>

#include <string_view>

namespace pegvault {

// One of the rules' English texts in the player's language. Its lines are
// joined by carriage returns and each line is translated on its own.
QString translated(const char* context, std::string_view text);

// The level caption the rules give (" 6 Colors", "One Double" and "Allowed",
// say, joined by carriage returns) in the player's language, translated as a
// whole: its lines go together, and a translation may break them anew.
QString levelCaptionText(std::string_view caption);

// A colour's name ("Red", the key the rules use) as the player reads or hears it.
QString colorText(std::string_view name);

} // namespace pegvault
