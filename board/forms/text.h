// Forms: the rules' UTF-8 texts as Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace pegvault::forms {

inline QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace pegvault::forms
