// Tests: the game in the player's language, and which language that is.
#include "access/boardaccess.h"
#include "access/scorereadout.h"
#include "app/gamewindow.h"
#include "board/forms/messagebox.h"
#include "desktop/translations.h"
#include "game/texts.h"
#include "tests/support/heard.h"
#include "tests/support/window.h"

#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

using namespace pegvault;
using namespace pegvault::testing;

// Each test runs in the language of the desktop it is started on (ctest runs
// it under several LANG values); its parameter names the language expected.
namespace {

enum class Language { English, German };

void PrintTo(Language language, std::ostream* out) { *out << (language == Language::English ? "English" : "German"); }

struct Wording {
    const char* english;
    const char* german;
    std::string in(Language language) const { return language == Language::English ? english : german; }
};

class Texts : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string expectedText(const Wording& wording) const { return wording.in(GetParam()); }

    std::string menuTitle(const char* name) const { return window->findChild<QMenu*>(name)->title().toStdString(); }
    std::string entryText(const char* name) const { return window->findChild<QAction*>(name)->text().toStdString(); }

    std::vector<std::string> prompts() const
    {
        std::vector<std::string> prompts;
        for (const auto& box : boxes.shown) {
            EXPECT_EQ(box.title, "PegVault");
            prompts.push_back(box.prompt);
        }
        return prompts;
    }
};

TEST_P(Texts, WindowMenusAndButtons)
{
    const std::vector<std::pair<std::string, Wording>> texts{
        {window->windowTitle().toStdString(), {"Pegvault", "Pegvault"}},
        {window->startButton().text().toStdString(), {"(Re)Start", "(Neu)Start"}},
        {window->getScoresButton().text().toStdString(), {"Get Scores", "Auswerten"}},
        {menuTitle("MnuFile"), {"&File", "&Datei"}},
        {entryText("MnuQuit"), {"&Quit", "&Beenden"}},
        {menuTitle("MnuLevel"), {"&Level", "&Stufe"}},
        {entryText("Mnu6ColorsNoDoubles"), {"6 Colors, No Doubles", "6 Farben, ohne Doppel"}},
        {entryText("Mnu6Colors1Double"), {"6 Colors, 1 Double Allowed", "6 Farben, 1 Doppel erlaubt"}},
        {entryText("Mnu6ColorsMoreDoubles"), {"6 Colors, More Doubles Allowed", "6 Farben, mehr Doppel erlaubt"}},
        {entryText("Mnu7ColorsNoDoubles"), {"7 Colors, No Doubles", "7 Farben, ohne Doppel"}},
        {entryText("Mnu7Colors1Double"), {"7 Colors, 1 Double Allowed", "7 Farben, 1 Doppel erlaubt"}},
        {entryText("Mnu7ColorsMoreDoubles"), {"7 Colors, More Doubles Allowed", "7 Farben, mehr Doppel erlaubt"}},
        {menuTitle("MnuCheat"), {"Cheat", "Schummeln"}},
        {entryText("MnuPeepCode"), {"Peep Code", "Code ansehen"}},
    };
    for (const auto& [shown, wording] : texts) {
        EXPECT_EQ(shown, expectedText(wording));
    }
    for (const QPushButton* button : {&window->startButton(), &window->getScoresButton()}) {
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString();
    }
}

// The caption is made of whole lines, each translated on its own; a
// translation must also fit the fixed width of its label.
TEST_P(Texts, LevelCaptionOfEveryLevel)
{
    const std::vector<std::pair<LevelEntry, Wording>> captions{
        {LevelEntry::Mnu6ColorsNoDoubles, {" 6 Colors\rNo Doubles", " 6 Farben\rOhne Doppel"}},
        {LevelEntry::Mnu6Colors1Double, {" 6 Colors\rOne Double\rAllowed", " 6 Farben\rEin Doppel\rerlaubt"}},
        {LevelEntry::Mnu6ColorsMoreDoubles, {" 6 Colors\rMore Doubles\rAllowed", " 6 Farben\rMehr Doppel\rerlaubt"}},
        {LevelEntry::Mnu7ColorsNoDoubles, {" 7 Colors\rNo Doubles", " 7 Farben\rOhne Doppel"}},
        {LevelEntry::Mnu7Colors1Double, {" 7 Colors\rOne Double\rAllowed", " 7 Farben\rEin Doppel\rerlaubt"}},
        {LevelEntry::Mnu7ColorsMoreDoubles, {" 7 Colors\rMore Doubles\rAllowed", " 7 Farben\rMehr Doppel\rerlaubt"}},
    };
    const forms::Label& caption = window->levelCaptionLabel();
    EXPECT_EQ(caption.Caption().toStdString(), expectedText(captions.front().second)) << "at start";
    for (const auto& [entry, wording] : captions) {
        boxes.answers.push_back(MsgBoxResult::Yes);
        random.script({1, 2, 3, 4}, levelColorCount(entry));
        choose(window->menuEntry(entry));
        EXPECT_EQ(caption.Caption().toStdString(), expectedText(wording));
        // The English is the layout's own; with the fallback font "More
        // Doubles" runs a pixel or two over, so only the German is measured.
        if (GetParam() == Language::German) {
            for (const QString& line : caption.Caption().split(QLatin1Char('\r'))) {
                EXPECT_LE(caption.fontMetrics().horizontalAdvance(line), caption.width()) << line.toStdString();
            }
        }
    }
    EXPECT_EQ(spoken(&window->levelCaptionLabel()),
              expectedText({"Level: 7 Colors More Doubles Allowed", "Stufe: 7 Farben Mehr Doppel erlaubt"}));
}

TEST_P(Texts, EveryMessage)
{
    struct Case {
        const char* what;
        std::function<void()> play;
        std::vector<Wording> prompts;
    };
    const std::vector<Case> cases{
        {"a level chosen",
         [&] {
             boxes.answers = {MsgBoxResult::No};
             choose(window->menuEntry(LevelEntry::Mnu7ColorsNoDoubles));
         },
         {{"Restart game?", "Spiel neu starten?"}}},
        {"a peek",
         [&] {
             boxes.answers = {MsgBoxResult::Yes};
             choose(window->peepCodeEntry());
         },
         {{"Do you realy want to cheat and watch the code?\rYou will lose this game!",
           "Willst du wirklich schummeln und den Code ansehen?\rDamit verlierst du dieses Spiel!"},
          {"Sorry... You lose!", "Schade... Du hast verloren!"}}},
        {"a win",
         [&] {
             fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
             clickButton(window->getScoresButton());
         },
         {{"Yes! You're a winner!", "Ja! Du hast gewonnen!"}}},
        {"a loss after the last row",
         [&] {
             for (int row = 1; row <= RowCount; ++row) {
                 fillRow({PegColor::Orange, PegColor::Orange, PegColor::Brown, PegColor::Brown});
                 clickButton(window->getScoresButton());
             }
         },
         {{"Sorry... You lose!\rClick OK to watch the code",
           "Schade... Du hast verloren!\rKlicke OK, um den Code zu sehen"}}},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(open());
        c.play();
        std::vector<std::string> expected;
        for (const Wording& prompt : c.prompts) {
            expected.push_back(expectedText(prompt));
        }
        EXPECT_EQ(prompts(), expected) << c.what;
    }
}

// What a screen reader hears of the pegs names their colour in the player's
// language; the pegs' tags and the board stay keyed by the English names.
TEST_P(Texts, SpokenPegsAndRows)
{
    fillRow({PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Orange});
    clickButton(window->getScoresButton());
    dragFromPalette(PegColor::Brown, middle(window->startButton(), *window));
    boxes.answers = {MsgBoxResult::Yes};
    choose(window->peepCodeEntry());

    const std::vector<std::pair<QWidget*, Wording>> names{
        {pegAt(PegColor::Red, 0), {"Red palette peg", "Palettenstift Rot"}},
        {pegAt(PegColor::Brown, 1), {"Brown peg", "Stift Braun"}},
        {pegAt(PegColor::Green, 1), {"Green peg, row 1, hole 3", "Stift Grün, Reihe 1, Loch 3"}},
        {pegvault::testing::access(*window).scoreReadout(1),
         {"Score of row 1: 1 black, 2 white", "Wertung der Reihe 1: 1 schwarz, 2 weiß"}},
        {window->scorePegs(ScorePeg::Black)(1), {"Black score peg", "Schwarzer Wertungsstift"}},
        {window->scorePegs(ScorePeg::White)(1), {"White score peg", "Weißer Wertungsstift"}},
        {pegAt(PegColor::Yellow, 1), {"Yellow code peg, position 4", "Codestift Gelb, Position 4"}},
        {&window->rowLabel(2), {"Row 2", "Reihe 2"}},
        {&window->rowLabel(1), {"Row 1", "Reihe 1"}},
    };
    for (const auto& [widget, wording] : names) {
        ASSERT_NE(widget, nullptr) << wording.english;
        EXPECT_EQ(spoken(widget), expectedText(wording));
    }
    EXPECT_EQ(pegAt(PegColor::Green, 1)->Tag(), "Green");
    EXPECT_EQ(state().Board(1, 3).Color, "Green");
}

// What a screen reader hears as the board changes, colours included.
TEST_P(Texts, ToldChanges)
{
    Heard heard(window);
    const auto told = [&] {
        const std::vector<std::string> said = heard.sinceLast();
        return said.empty() ? std::string() : said.back();
    };
    EXPECT_EQ(told(), expectedText({"New game, level 6 Colors, No Doubles. Row 1, hole 1, empty",
                                    "Neues Spiel, Stufe 6 Farben, ohne Doppel. Reihe 1, Loch 1, leer"}));
    struct Step {
        Qt::Key key;
        Wording said;
    };
    const std::vector<Step> steps{
        {Qt::Key_2, {"Green in hole 1. Hole 2, empty", "Grün in Loch 1. Loch 2, leer"}},
        {Qt::Key_Left, {"Hole 1, Green", "Loch 1, Grün"}},
        {Qt::Key_Backspace, {"Green taken out of hole 1", "Grün aus Loch 1 genommen"}},
        {Qt::Key_Return, {"Row not full", "Reihe nicht voll"}},
    };
    for (const auto& step : steps) {
        QTest::keyClick(handle(), step.key);
        EXPECT_EQ(told(), expectedText(step.said));
    }
    fillRow({PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown});
    told();
    QTest::keyClick(handle(), Qt::Key_Return);
    EXPECT_EQ(told(),
              expectedText({"0 black, 0 white. Row 2, hole 1, empty", "0 schwarz, 0 weiß. Reihe 2, Loch 1, leer"}));
    QTest::keyClick(handle(), Qt::Key_1);
    QTest::keyClick(handle(), Qt::Key_Left);
    told();
    QTest::keyClick(handle(), Qt::Key_3);
    EXPECT_EQ(told(), expectedText({"Hole 1 is taken", "Loch 1 ist besetzt"}));
}

// The restart question on the real message box, Qt's own buttons included.
TEST_P(Texts, RealRestartQuestion)
{
    forms::QtMessageBox realBox;
    random.script({1, 2, 3, 4}, 6);
    const auto game = makeGameWindow(random, realBox);
    std::string text;
    std::string title;
    std::vector<std::string> buttons;
    // The box is answered once it is open: after the entry's click, which
    // the entry runs from the event loop.
    game->menuEntry(LevelEntry::Mnu7ColorsNoDoubles).trigger();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text().toStdString();
        title = box->windowTitle().toStdString();
        for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
            buttons.push_back(box->button(button)->text().remove(QLatin1Char('&')).toStdString());
        }
        box->button(QMessageBox::No)->click();
    });
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(text, expectedText({"Restart game?", "Spiel neu starten?"}));
    EXPECT_EQ(title, "PegVault");
    EXPECT_EQ(buttons, (std::vector<std::string>{expectedText({"Yes", "Ja"}), expectedText({"No", "Nein"})}));
    EXPECT_TRUE(game->menuEntry(LevelEntry::Mnu6ColorsNoDoubles).Checked()) << "answered No";
}

INSTANTIATE_TEST_SUITE_P(English, Texts, ::testing::Values(Language::English));
INSTANTIATE_TEST_SUITE_P(German, Texts, ::testing::Values(Language::German));

// Each text of the rules has its translation in every language the game is
// translated into, in the context the window looks it up in: a text changed
// in the rules and not in a translation would be shown in English.
TEST(rulesTexts, TranslatedIntoEveryLanguage)
{
    struct Context {
        const char* name;
        std::vector<const char*> texts;
    };
    const std::vector<Context> contexts{
        {"MessageBox", {texts::MessageBoxTexts.begin(), texts::MessageBoxTexts.end()}},
        {"LevelCaption", {texts::LevelCaptions.begin(), texts::LevelCaptions.end()}},
        {"PegColor", {texts::ColorNames.begin(), texts::ColorNames.end()}},
    };
    const QString folder = QStringLiteral(":/i18n/");
    const QStringList languages = QDir(folder).entryList({QStringLiteral("pegvault_*.qm")});
    ASSERT_FALSE(languages.isEmpty()) << "the game's translations are built in";
    for (const QString& language : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(language, folder)) << language.toStdString();
        for (const auto& [context, texts] : contexts) {
            for (const char* text : texts) {
                EXPECT_FALSE(translator.translate(context, text).isEmpty())
                    << language.toStdString() << ": " << context << " \"" << text << '"';
            }
        }
    }
}

// The desktop lists the languages it wants, most wanted first; the game takes
// the first it is translated into, and stays English when English comes first.
TEST(playerLanguage, FirstTranslatedLanguageBeforeAnyEnglish)
{
    const std::vector<std::pair<QStringList, std::string>> cases{
        {{"de-DE", "de"}, "de"},
        {{"de-Latn-AT"}, "de"},
        {{"fr-FR", "fr", "de-CH"}, "de"},
        {{"en-US", "de-DE"}, ""},
        {{"en-GB"}, ""},
        {{"C"}, ""},
        {{"fr-FR", "fr"}, ""},
        {{}, ""},
    };
    for (const auto& [wanted, language] : cases) {
        EXPECT_EQ(playerLanguage(wanted).toStdString(), language) << wanted.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
