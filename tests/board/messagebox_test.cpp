#include "board/forms/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

using namespace pegvault;
using namespace pegvault::forms;

namespace {

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // What a screen reader finds as the box's text.
    QString textName;
    Qt::FocusPolicy textFocus = Qt::StrongFocus;
    // What the mouse can do with the text, and what the style lets it do.
    int textInteraction = 0;
    int styleInteraction = -1;
};

// Opens the real box, looks at it once it is up, and presses `press`.
MsgBoxResult showAndPress(const QString& prompt, MsgBoxButtons style, QMessageBox::StandardButton press, Seen& seen,
                          const QString& heard)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.push_back(box->standardButton(button));
        }
        seen.defaultButton =
            box->defaultButton() != nullptr ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                seen.textName = label->accessibleName();
                seen.textFocus = label->focusPolicy();
                seen.textInteraction = int(label->textInteractionFlags());
                seen.styleInteraction =
                    box->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, box);
            }
        }
        QAbstractButton* button = box->button(press);
        if (button == nullptr) {
            ADD_FAILURE() << "the box has no button " << press;
            box->done(0);
            return;
        }
        button->click();
    });
    QtMessageBox messageBox;
    return messageBox.show(nullptr, prompt, style, QStringLiteral("PegVault"), heard);
}

TEST(QtMessageBox, AsksYesOrNoWithYesAsDefaultAndNoIcon)
{
    Seen seen;
    EXPECT_EQ(showAndPress("Restart game?", MsgBoxButtons::YesNo, QMessageBox::No, seen, "Restart game?"),
              MsgBoxResult::No);
    EXPECT_EQ(seen.title, "PegVault");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains(QMessageBox::Yes));
    EXPECT_TRUE(seen.buttons.contains(QMessageBox::No));
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);

    Seen again;
    EXPECT_EQ(showAndPress("Restart game?", MsgBoxButtons::YesNo, QMessageBox::Yes, again, "Restart game?"),
              MsgBoxResult::Yes);
}

TEST(QtMessageBox, ShowsACarriageReturnAsALineBreakAndOffersOnlyOK)
{
    Seen seen;
    EXPECT_EQ(showAndPress("Sorry... You lose!\rClick OK to watch the code", MsgBoxButtons::OK, QMessageBox::Ok, seen,
                           "Sorry... You lose! Click OK to watch the code"),
              MsgBoxResult::OK);
    EXPECT_EQ(seen.text, "Sorry... You lose!\nClick OK to watch the code");
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// A screen reader that reads only the box's texts, and only those that take
// no focus, still hears what the box says; one that reads the text and then
// the news still hears the text once; the mouse does with the text what the
// desktop's style lets it.
TEST(QtMessageBox, ItsTextTakesNoFocusAndSaysWhatTheBoxSaysWhereThatIsMore)
{
    struct Case {
        const char* heard;
        const char* textSays;
    };
    const std::array cases{
        Case{"The code is Red, Green, Blue, Yellow. Sorry... You lose! Click OK to watch the code",
             "The code is Red, Green, Blue, Yellow. Sorry... You lose! Click OK to watch the code"},
        Case{"Sorry... You lose! Click OK to watch the code", "Sorry... You lose! Click OK to watch the code"},
        Case{"The code is Red, Green, Blue, Yellow", "Sorry... You lose!\nClick OK to watch the code"},
        Case{"", "Sorry... You lose!\nClick OK to watch the code"},
    };
    for (const auto& c : cases) {
        Seen seen;
        showAndPress("Sorry... You lose!\rClick OK to watch the code", MsgBoxButtons::OK, QMessageBox::Ok, seen,
                     QString::fromUtf8(c.heard));
        const QString textSays = seen.textName.isEmpty() ? seen.text : seen.textName;
        EXPECT_EQ(textSays.toStdString(), c.textSays) << "heard: " << c.heard;
        EXPECT_EQ(seen.textFocus, Qt::NoFocus) << "heard: " << c.heard;
        EXPECT_EQ(seen.textInteraction, seen.styleInteraction) << "the mouse does with the text what it always did";
    }
}

} // namespace
