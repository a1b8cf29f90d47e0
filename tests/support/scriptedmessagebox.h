// Test harness: a message box that answers from a script and keeps what it showed.
#pragma once

#include "board/forms/messagebox.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace pegvault::testing {

// Answers message boxes from a script and keeps what each one said. OK boxes
// answer OK. A question with nothing scripted is answered No and noted in
// `unexpected` (and told to `onUnexpected`, if set), unless `answerEverything`
// is on: then every question is answered Yes.
class ScriptedMessageBox : public forms::MessageBox {
public:
    struct Shown {
        std::string prompt;
        MsgBoxButtons style;
        std::string title;
        std::string heard;
    };
    std::vector<Shown> shown;
    std::deque<MsgBoxResult> answers; // for Yes/No boxes, first asked first
    bool answerEverything = false;
    std::vector<std::string> unexpected;
    std::function<void(const std::string& prompt)> onUnexpected;

    MsgBoxResult show(QWidget* parent, const QString& prompt, MsgBoxButtons style, const QString& title,
                      const QString& heard) override;

    bool shownOnly(const std::string& prompt, MsgBoxButtons style) const;
    bool shows(const std::string& prompt) const;
};

} // namespace pegvault::testing
