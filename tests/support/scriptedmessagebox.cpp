#include "tests/support/scriptedmessagebox.h"

#include <algorithm>

namespace pegvault::testing {

forms::MsgBoxAnswer ScriptedMessageBox::show(QWidget* /*parent*/, const QString& prompt, forms::MsgBoxStyle style,
                                             const QString& title, const QString& heard)
{
    shown.push_back({prompt.toStdString(), style, title.toStdString(), heard.toStdString()});
    if (style == forms::MsgBoxStyle::OK) {
        return forms::MsgBoxAnswer::OK;
    }
    if (answerEverything) {
        return forms::MsgBoxAnswer::Yes;
    }
    if (answers.empty()) {
        unexpected.push_back(shown.back().prompt);
        if (onUnexpected) {
            onUnexpected(shown.back().prompt);
        }
        return forms::MsgBoxAnswer::No;
    }
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedMessageBox::shownOnly(const std::string& prompt, forms::MsgBoxStyle style) const
{
    return shown.size() == 1 && shown[0].prompt == prompt && shown[0].style == style;
}

bool ScriptedMessageBox::shows(const std::string& prompt) const
{
    return std::any_of(shown.begin(), shown.end(), [&](const Shown& box) { return box.prompt == prompt; });
}

} // namespace pegvault::testing
