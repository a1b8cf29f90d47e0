<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <source>Score of row %1: %2 black, %3 white</source>
        <extracomment>A scored row, told and read: %1 the row, %2 the black and %3 the white score pegs.</extracomment>
        <translation>Wertung der Reihe %1: %2 schwarz, %3 weiß</translation>
    </message>
    <message>
        <source>New game, level %1</source>
        <extracomment>Told at each new game; %1 the level as the Level menu names it.</extracomment>
        <translation>Neues Spiel, Stufe %1</translation>
    </message>
    <message>
        <source>The code is %1, %2, %3, %4</source>
        <extracomment>Told when the code is shown: its four colours from the left.</extracomment>
        <translation>Der Code ist %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Row %1, hole %2, empty</source>
        <extracomment>The selected hole when play has just come to its row.</extracomment>
        <translation>Reihe %1, Loch %2, leer</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two things told at once: %1 the first, %2 the next.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Hole %1 is taken</source>
        <extracomment>A colour key on a hole that has a peg already.</extracomment>
        <translation>Loch %1 ist besetzt</translation>
    </message>
    <message>
        <source>No peg to take out</source>
        <extracomment>Backspace or Delete where there is no peg to take out.</extracomment>
        <translation>Kein Stift zum Herausnehmen</translation>
    </message>
    <message>
        <source>Only %1 colours are in play</source>
        <extracomment>A colour key beyond the colours of the level; %1 the number of colours.</extracomment>
        <translation>Nur %1 Farben sind im Spiel</translation>
    </message>
    <message>
        <source>The game is over</source>
        <extracomment>A key or command that plays, once the game is won or lost.</extracomment>
        <translation>Das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>%1 black, %2 white</source>
        <extracomment>The score of the row just played, told first after Get Scores: %1 the black and %2 the white score pegs.</extracomment>
        <translation>%1 schwarz, %2 weiß</translation>
    </message>
    <message>
        <source>Row not full</source>
        <extracomment>Get Scores pressed before the four holes of the current row are filled.</extracomment>
        <translation>Reihe nicht voll</translation>
    </message>
    <message>
        <source>hole %1</source>
        <extracomment>Where a peg went in or came out, in the current row.</extracomment>
        <translation>Loch %1</translation>
    </message>
    <message>
        <source>row %1, hole %2</source>
        <extracomment>Where a peg went in or came out, in another row than the current one.</extracomment>
        <translation>Reihe %1, Loch %2</translation>
    </message>
    <message>
        <source>%1 taken out of %2</source>
        <extracomment>A peg dragged off the board or taken out by a key: %1 its colour, %2 the hole.</extracomment>
        <translation>%1 aus %2 genommen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A peg put into a hole: %1 its colour, %2 the hole.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Row %1, hole %2, %3</source>
        <extracomment>The selected hole when play has just come to its row, with the colour of its peg as %3.</extracomment>
        <translation>Reihe %1, Loch %2, %3</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <extracomment>A hole of the current row that has no peg.</extracomment>
        <translation>Loch %1, leer</translation>
    </message>
    <message>
        <source>Hole %1, %2</source>
        <extracomment>A hole of the current row, with the colour of its peg as %2.</extracomment>
        <translation>Loch %1, %2</translation>
    </message>
</context>
<context>
    <name>BoardNames</name>
    <message>
        <source>%1 palette peg</source>
        <extracomment>What a screen reader says of a colour&apos;s peg on the palette; %1 is the colour.</extracomment>
        <translation>Palettenstift %1</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <extracomment>A peg just taken from the palette; %1 is its colour.</extracomment>
        <translation>Stift %1</translation>
    </message>
    <message>
        <source>%1 peg, row %2, hole %3</source>
        <extracomment>A peg in a hole: %1 its colour, %2 the row (1 at the bottom), %3 the hole (1 at the left).</extracomment>
        <translation>Stift %1, Reihe %2, Loch %3</translation>
    </message>
    <message>
        <source>%1 code peg, position %2</source>
        <extracomment>A peg of the code shown above the board: %1 its colour, %2 its place (1 at the left).</extracomment>
        <translation>Codestift %1, Position %2</translation>
    </message>
    <message>
        <source>Black score peg</source>
        <extracomment>A black score peg: a right colour in the right hole.</extracomment>
        <translation>Schwarzer Wertungsstift</translation>
    </message>
    <message>
        <source>White score peg</source>
        <extracomment>A white score peg: a right colour in another hole.</extracomment>
        <translation>Weißer Wertungsstift</translation>
    </message>
    <message>
        <source>Row %1, current row</source>
        <translation>Reihe %1, aktuelle Reihe</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>What a screen reader says of the level caption; %1 is the caption on one line.</extracomment>
        <translation>Stufe: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A code-breaking game: find the hidden code of four coloured pegs in six rows.</source>
        <translation>Ein Spiel zum Codeknacken: Finde in sechs Reihen den verborgenen Code aus vier farbigen Stiften.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style and -platform, are accepted too.</source>
        <extracomment>The second line of the help&apos;s description; -style and -platform are Qt&apos;s option names.</extracomment>
        <translation>Die üblichen Optionen von Qt, etwa -style und -platform, werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>The line after the reason an option is refused; %1 is the program&apos;s name, pegvault.</extracomment>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The help&apos;s first line; %1 is the program&apos;s name, pegvault, and [options] stands for any options.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Shows on every coloured peg the number of the key that places it: 1 Red, 2 Green, 3 Blue, 4 Yellow, 5 Orange, 6 Brown, 7 Purple.</source>
        <translation>Zeigt auf jedem farbigen Stift die Nummer der Taste, die ihn setzt: 1 Rot, 2 Grün, 3 Blau, 4 Gelb, 5 Orange, 6 Braun, 7 Lila.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Pegvault</source>
        <extracomment>The game&apos;s name, in the desktop&apos;s menus and software centres.</extracomment>
        <translation>Pegvault</translation>
    </message>
    <message>
        <source>Code-Breaking Game</source>
        <extracomment>What kind of program the game is, beside its name in a menu.</extracomment>
        <translation>Codeknacker-Spiel</translation>
    </message>
    <message>
        <source>Find the hidden code of four coloured pegs in six rows</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Finde den verborgenen Code aus vier farbigen Stiften in sechs Reihen</translation>
    </message>
    <message>
        <source>code;pegs;colours;colors;logic;puzzle;deduction;</source>
        <extracomment>Words a desktop search finds the game by; keep the semicolons, one after each word.</extracomment>
        <translation>Code;Stifte;Farben;Logik;Rätsel;Denkspiel;Kombinieren;</translation>
    </message>
    <message>
        <source>Find the hidden code of four coloured pegs</source>
        <extracomment>The line under the game&apos;s name in a software centre.</extracomment>
        <translation>Finde den verborgenen Code aus vier farbigen Stiften</translation>
    </message>
    <message>
        <source>Play with numbered pegs</source>
        <extracomment>The desktop entry&apos;s action, in the launcher&apos;s menu of the game: the game with every coloured peg showing the number of the key that places it.</extracomment>
        <translation>Mit nummerierten Stiften spielen</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>6 Colors, No Doubles</source>
        <translation>6 Farben, ohne Doppel</translation>
    </message>
    <message>
        <source>6 Colors, 1 Double Allowed</source>
        <translation>6 Farben, 1 Doppel erlaubt</translation>
    </message>
    <message>
        <source>6 Colors, More Doubles Allowed</source>
        <translation>6 Farben, mehr Doppel erlaubt</translation>
    </message>
    <message>
        <source>7 Colors, No Doubles</source>
        <translation>7 Farben, ohne Doppel</translation>
    </message>
    <message>
        <source>7 Colors, 1 Double Allowed</source>
        <translation>7 Farben, 1 Doppel erlaubt</translation>
    </message>
    <message>
        <source>7 Colors, More Doubles Allowed</source>
        <translation>7 Farben, mehr Doppel erlaubt</translation>
    </message>
    <message>
        <source>Pegvault</source>
        <extracomment>The window&apos;s title: the game&apos;s name.</extracomment>
        <translation>Pegvault</translation>
    </message>
    <message>
        <source>(Re)Start</source>
        <translation>(Neu)Start</translation>
    </message>
    <message>
        <source>Get Scores</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Schummeln</translation>
    </message>
    <message>
        <source>Peep Code</source>
        <translation>Code ansehen</translation>
    </message>
</context>
<context>
    <name>LevelCaption</name>
    <message>
        <source> 6 Colors
No Doubles</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 6 Farben
Ohne Doppel</translation>
    </message>
    <message>
        <source> 6 Colors
One Double
Allowed</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 6 Farben
Ein Doppel
erlaubt</translation>
    </message>
    <message>
        <source> 6 Colors
More Doubles
Allowed</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 6 Farben
Mehr Doppel
erlaubt</translation>
    </message>
    <message>
        <source> 7 Colors
No Doubles</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 7 Farben
Ohne Doppel</translation>
    </message>
    <message>
        <source> 7 Colors
One Double
Allowed</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 7 Farben
Ein Doppel
erlaubt</translation>
    </message>
    <message>
        <source> 7 Colors
More Doubles
Allowed</source>
        <extracomment>The level caption, three lines at most of about 120 pixels; keep the leading space.</extracomment>
        <translation> 7 Farben
Mehr Doppel
erlaubt</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Restart game?</source>
        <translation>Spiel neu starten?</translation>
    </message>
    <message>
        <source>PegVault</source>
        <extracomment>Title of every message box: the game&apos;s name.</extracomment>
        <translation>PegVault</translation>
    </message>
    <message>
        <source>Yes! You&apos;re a winner!</source>
        <translation>Ja! Du hast gewonnen!</translation>
    </message>
    <message>
        <source>Sorry... You lose!</source>
        <translation>Schade... Du hast verloren!</translation>
    </message>
    <message>
        <source>Click OK to watch the code</source>
        <extracomment>Second line after &quot;Sorry... You lose!&quot;; OK is the box&apos;s only button.</extracomment>
        <translation>Klicke OK, um den Code zu sehen</translation>
    </message>
    <message>
        <source>Do you realy want to cheat and watch the code?</source>
        <extracomment>&quot;realy&quot; is the game&apos;s own spelling of the English; translate as &quot;really&quot;.</extracomment>
        <translation>Willst du wirklich schummeln und den Code ansehen?</translation>
    </message>
    <message>
        <source>You will lose this game!</source>
        <extracomment>Second line after the question whether to cheat.</extracomment>
        <translation>Damit verlierst du dieses Spiel!</translation>
    </message>
</context>
<context>
    <name>PegColor</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
</context>
</TS>
