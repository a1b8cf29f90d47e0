// Test harness: a message box that answers from a script and keeps what it showed.
#include "tests/support/scriptedmessagebox.h"

#include <algorithm>

namespace pegvault::testing {

MsgBoxResult ScriptedMessageBox::show(QWidget* /*parent*/, const QString& prompt, MsgBoxButtons style,
                                      const QString& title, const QString& heard)
{
    shown.push_back({prompt.toStdString(), style, title.toStdString(), heard.toStdString()});
    if (style == MsgBoxButtons::OK) {
        return MsgBoxResult::OK;
    }
    if (answerEverything) {
        return MsgBoxResult::Yes;
    }
    if (answers.empty()) {
        unexpected.push_back(shown.back().prompt);
        if (onUnexpected) {
            onUnexpected(shown.back().prompt);
        }
        return MsgBoxResult::No;
    }
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedMessageBox::shownOnly(const std::string& prompt, MsgBoxButtons style) const
{
    return shown.size() == 1 && shown[0].prompt == prompt && shown[0].style == style;
}

bool ScriptedMessageBox::shows(const std::string& prompt) const
{
    return std::any_of(shown.begin(), shown.end(), [&](const Shown& box) { return box.prompt == prompt; });
}

} // namespace pegvault::testing
