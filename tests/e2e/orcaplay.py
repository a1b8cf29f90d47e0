#!/usr/bin/python3
"""Games played by ear: keys go in through xdotool on X11, or through
mutter's remote-desktop interface on GNOME's compositor (the input client of
mutter.sh, when MUTTER_INPUT is set), and all that is known of the game is
what Orca spoke ("SPEECH OUTPUT" in its debug log). Orca's own where-am-I
keys (KP_Enter, Insert) are never pressed: everything must be told
unprompted.

What a player waits through is judged too: after a key, Orca's speech
(less its echo of the key) must bring the news first and within a budget of
characters, about 15 of them a second at Orca's default rate.

Usage: orcaplay.py ORCA_DEBUG_LOG SCENARIO [LANGUAGE]
       orcaplay.py ORCA_DEBUG_LOG listen KEY...
The caller has started Orca and the game (orca.sh), in LANGUAGE ("de") if
given, else in English; on X11 DISPLAY is the game's, PEGVAULT_WINDOW its
window's id. "listen" prints what Orca spoke at start and after each key
(xdotool key names, which the input client on mutter takes too).
"""

import os
import re
import subprocess
import sys
import time

import mutterclient
from orcaheard import SpeechLog
from solver import COLORS, Solver, names

# A player waits for the answer to a key (or for what the key is to bring),
# however long a busy machine takes to give it, then until the log has been
# quiet this long before the next key; longer, up to SLOW_QUIET, where the
# answer took longer than that to come: a machine so slow to answer is as
# slow to say the rest.
QUIET = 1.0
SLOW_QUIET = 5.0
# A message box opening or closing may go on longer.
BOX_QUIET = 1.5
LONGEST = 60.0
FORBIDDEN = {"KP_Enter", "Insert", "KP_Insert"}
# Held as a hand holds it: modifier down, a pause, the key, a pause, up. A
# chord typed at full speed is taken apart by the screen reader on its way
# to the game.
CHORD_PAUSE = 0.15

# Characters of speech after a key, besides the key's echo: a peg placed,
# and a score with the news of the next row.
PLACED_MOST = 40
SCORED_MOST = 60


class Words:
    """What the game says in one language, as the games by ear listen for it."""

    def __init__(self, colors, start_level, new_game, doubles, score, code, placed, next_row, winner, loser, ok, yes):
        self.colors = colors
        self.start_level = start_level
        self.new_game = re.compile(new_game)
        self.doubles = doubles
        self.score = re.compile(score)
        self.code = re.compile(code)
        self.placed = placed
        self.next_row = next_row
        self.winner = winner
        self.loser = loser
        # The buttons of the message boxes, as Qt names them.
        self.ok = ok
        self.yes = yes


LANGUAGES = {
    "en": Words(
        COLORS,
        "6 Colors, No Doubles",
        r"New game, level (\d) Colors, (No Doubles|1 Double Allowed|More Doubles Allowed)",
        {"No Doubles": 0, "1 Double Allowed": 1, "More Doubles Allowed": 2},
        r"^(\d) black, (\d) white",
        r"The code is (\w+), (\w+), (\w+), (\w+)",
        "%s in hole %d",
        "Row %d, hole 1, empty",
        "Yes! You're a winner!",
        "Sorry... You lose!",
        "OK",
        "Yes",
    ),
    "de": Words(
        ["Rot", "Grün", "Blau", "Gelb", "Orange", "Braun", "Lila"],
        "6 Farben, ohne Doppel",
        r"Neues Spiel, Stufe (\d) Farben, (ohne Doppel|1 Doppel erlaubt|mehr Doppel erlaubt)",
        {"ohne Doppel": 0, "1 Doppel erlaubt": 1, "mehr Doppel erlaubt": 2},
        r"^(\d) schwarz, (\d) weiß",
        r"Der Code ist (\w+), (\w+), (\w+), (\w+)",
        "%s in Loch %d",
        "Reihe %d, Loch 1, leer",
        "Ja! Du hast gewonnen!",
        "Schade... Du hast verloren!",
        "OK",
        "Ja",
    ),
}
WORDS = LANGUAGES["en"]
LOSER = "Sorry... You lose!"
WATCH = "Click OK to watch the code"
CHEAT = "Do you realy want to cheat and watch the code?"
CHEAT_LOSES = "You will lose this game!"
RESTART = "Restart game?"
# The title of every message box.
BOX_TITLE = "PegVault"


class Heard(Exception):
    pass


class X11Keys:
    """Keys on X11, by xdotool."""

    def down(self, key):
        xdotool("keydown", key)

    def tap(self, key):
        xdotool("key", key)

    def up(self, key):
        xdotool("keyup", key)


class MutterKeys:
    """Keys on mutter, by its remote-desktop interface."""

    def send(self, command):
        try:
            mutterclient.send(command)
        except mutterclient.Refused as refused:
            raise Heard(str(refused))

    def down(self, key):
        self.send("press " + key)

    def tap(self, key):
        self.send("key " + key)

    def up(self, key):
        self.send("release " + key)


class Loaded(Heard):
    """Orca wrote nothing at all for as long as a wait may last: the machine
    is too busy to hear it, which says nothing of the game."""

    def __str__(self):
        try:
            load = os.getloadavg()[0]
        except OSError:
            load = float("nan")
        return "too loaded to go on, load average %.1f on %d cores: %s" % (load, os.cpu_count() or 0, self.args[0])


class Ear:
    """The player: presses keys and listens to Orca."""

    def __init__(self, log):
        self.log = SpeechLog(log)
        self.keys = MutterKeys() if os.environ.get("MUTTER_INPUT") else X11Keys()

    def said(self):
        return self.log.heard()

    def size(self):
        try:
            return os.stat(self.log.path).st_size
        except FileNotFoundError:
            return 0

    def settle(self, quiet=QUIET):
        """Waits until the log has not grown for `quiet` seconds."""
        start = time.monotonic()
        size = -1
        still = time.monotonic()
        while time.monotonic() - start < LONGEST:
            now = self.size()
            if now != size:
                size = now
                still = time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
            time.sleep(0.05)
        raise Heard("Orca did not fall quiet within %d s" % LONGEST)

    def wait_for(self, heard, since, what):
        """Waits until what was spoken from utterance `since` on satisfies
        `heard` (a pattern, or a test of the utterances); returns them."""
        test = heard if callable(heard) else lambda spoken: find(spoken, heard) is not None
        deadline = time.monotonic() + LONGEST
        size = self.size()
        while True:
            spoken = self.said()[since:]
            if test(spoken):
                return spoken
            if time.monotonic() > deadline:
                if self.size() == size:
                    raise Loaded("Orca wrote nothing in %d s; waited for %s" % (LONGEST, what))
                raise Heard("%s: not heard within %d s; heard %s" % (what, LONGEST, spoken))
            time.sleep(0.05)

    def listen(self, pattern, spoken, what, quiet=QUIET):
        """`spoken` and what follows it until `pattern` is heard, then until quiet."""
        if find(spoken, pattern) is not None:
            return spoken
        since = len(self.said())
        self.wait_for(pattern, since, what)
        self.settle(quiet)
        return spoken + self.said()[since:]

    def press(self, key, quiet=QUIET, until=None):
        """Presses one key and waits for its answer (`until`, a pattern, or
        else anything besides the key's own name); returns what Orca spoke
        after it."""
        if key in FORBIDDEN:
            raise Heard("%s is Orca's own key: everything must be told unprompted" % key)
        before = len(self.said())
        *modifiers, last = key.split("+")
        for modifier in modifiers:
            self.keys.down(modifier)
            time.sleep(CHORD_PAUSE)
        pressed = time.monotonic()
        self.keys.tap(last)
        for modifier in reversed(modifiers):
            time.sleep(CHORD_PAUSE)
            self.keys.up(modifier)
        answer = until if until is not None else lambda spoken: any(not is_echo(key, text) for text in spoken)
        self.wait_for(answer, before, "the answer to %s" % key)
        self.settle(max(quiet, min(time.monotonic() - pressed, SLOW_QUIET)))
        return self.said()[before:]

    def act(self, command, quiet=QUIET, until=None):
        """Runs one xdotool command that is no key (a window made to go or
        come back) and waits for `until` (a pattern) if given; returns what
        Orca spoke after it."""
        if not isinstance(self.keys, X11Keys):
            raise Heard("no window is made to go or come back by xdotool but on X11")
        before = len(self.said())
        xdotool(*command)
        if until is not None:
            self.wait_for(until, before, "the answer to %s" % " ".join(command))
        self.settle(quiet)
        return self.said()[before:]

    def press_until(self, key, wanted, tries=8, quiet=QUIET):
        """Presses a key until an utterance contains `wanted`; returns all spoken."""
        spoken = []
        for _ in range(tries):
            spoken += self.press(key, quiet)
            if any(wanted in s for s in spoken):
                return spoken
        raise Heard("%s %d times: never heard %r, heard %s" % (key, tries, wanted, spoken))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


def is_echo(key, text):
    """Whether an utterance only names the key, or a part of a chord, as
    Orca echoes it ("return", "left alt", "1")."""
    said = text.strip(" .").lower()
    parts = [part.lower() for part in key.split("+")]
    return said in parts or said in ("left " + part for part in parts) or said in ("right " + part for part in parts)


def find(spoken, pattern):
    for text in spoken:
        match = re.search(pattern, text)
        if match:
            return match
    return None


def expect(spoken, pattern, what):
    match = find(spoken, pattern)
    if match is None:
        raise Heard("%s: not heard; heard %s" % (what, spoken))
    return match


def count(spoken, pattern):
    return sum(1 for text in spoken if re.search(pattern, text))


def once(spoken, pattern, what):
    """News is told once for each time it happens."""
    times = count(spoken, pattern)
    if times != 1:
        raise Heard("%s: heard %d times, not once: %s" % (what, times, spoken))


def box_heard(spoken, text, button, what, alert=True):
    """A message box is heard once: its title, as an alert ("alert
    PegVault"), its text and its focused button, each of them once, in what
    was spoken from the key that opened it. A box right after a box may be
    heard without the word "alert" (Orca 51 has lost track of the focus
    then): `alert` False lets it."""
    titles = [t for t in spoken if re.match(r"^(alert )?%s\.?$" % re.escape(BOX_TITLE), t)]
    if len(titles) != 1:
        raise Heard("%s: the box heard %d times, not once: %s" % (what, len(titles), spoken))
    if alert and not titles[0].startswith("alert "):
        raise Heard("%s: the box is not heard as an alert: %s" % (what, spoken))
    once(spoken, re.escape(text), "%s: its text" % what)
    # "Yes button" from Orca 48 on, "Yes push button" before.
    once(spoken, r"^%s (push )?button\b" % re.escape(button), "%s: its button %s" % (what, button))
    print("orca: %s: %s" % (what, spoken), flush=True)


def never_grayed(ear):
    """No button is ever heard disabled: the focus is never left on one."""
    grayed = [t for t in ear.said() if "grayed" in t]
    if grayed:
        raise Heard("a disabled button was heard: %s" % grayed)


def news(spoken, key):
    """What was spoken after a key, less Orca's echo of the key itself."""
    rest = list(spoken)
    for i, text in enumerate(rest):
        if is_echo(key, text):
            del rest[i]
            break
    return rest


def within(told, most, what):
    """The news of a key is `most` characters of speech at most."""
    length = sum(len(text) for text in told)
    if length > most:
        raise Heard("%s: %d characters, more than %d: %s" % (what, length, most, told))
    print("orca: %s: %d characters: %s" % (what, length, told), flush=True)


# What Orca's log shows of the game's window becoming active or its focus
# moving: without any of it, Orca knows of no window to read.
WINDOW_EVENT = re.compile(r"(window:activate|focus:|state-changed:focused) .*Pegvault")


def window_events(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return sum(1 for line in log if WINDOW_EVENT.search(line))
    except FileNotFoundError:
        return 0


def level_at_start(ear):
    """The level of the first game, as told when the window came up."""
    try:
        ear.wait_for(WORDS.new_game, 0, "the first game and its level")
    except Loaded:
        raise
    except Heard as error:
        if window_events(ear.log.path) == 0:
            # The toolkit's accessibility bridge told nothing of the window
            # becoming active: on a busy machine the window may come up
            # before the bridge has heard that a screen reader listens.
            raise Heard("the game's window never became active for Orca: its log holds no window or focus "
                        "event of the game's in %d s (waited for the first game and its level)" % LONGEST) from error
        raise
    ear.settle(BOX_QUIET)
    level = expect(ear.said(), WORDS.new_game, "the first game and its level")
    if level.group(0).split(" ", 3)[-1] != WORDS.start_level:
        raise Heard("the first game is at level %s" % level.group(0))
    return int(level.group(1)), WORDS.doubles[level.group(2)]


def place(ear, guess, row):
    """Types a guess into the current row: each peg is heard going in, first
    and within its budget."""
    for hole, peg in enumerate(guess, 1):
        placed = WORDS.placed % (WORDS.colors[peg - 1], hole)
        told = news(ear.press(str(peg), until=re.escape(placed)), str(peg))
        if not told or not told[0].startswith(placed):
            raise Heard("peg %d of row %d: %r is not heard first: %s" % (hole, row, placed, told))
        within(told, PLACED_MOST, "peg %d of row %d" % (hole, row))


def get_scores(ear, row, quiet=QUIET):
    """Return on the board or Get Scores: the score of the row is the first
    thing heard."""
    spoken = ear.press("Return", quiet, until=WORDS.score.pattern.lstrip("^"))
    told = news(spoken, "Return")
    if told and told[0].startswith("alert "):
        # The box that ends the game is read as a box is, its title first
        # and, on some Orcas, its own text; then the score.
        told = [t for t in told[1:] if not t.startswith((WORDS.winner, WORDS.loser))]
    score = WORDS.score.match(told[0]) if told else None
    if score is None:
        raise Heard("the score of row %d is not heard first: %s" % (row, told))
    return int(score.group(1)), int(score.group(2)), spoken


def moved_on(spoken, row):
    """After the score of a row that did not end the game: the next row and
    its first hole, with the score and within their budget."""
    told = news(spoken, "Return")
    score = WORDS.score.match(told[0]).group(0)
    if len(told) != 1 or not told[0].startswith("%s. %s" % (score, WORDS.next_row % (row + 1))):
        raise Heard("the move to row %d is not heard with the score: %s" % (row + 1, told))
    within(told, SCORED_MOST, "the score of row %d and the next row" % row)


def scores_heard(ear):
    """How many scores were heard over the game."""
    return count(ear.said(), WORDS.score.pattern.lstrip("^"))


def close_box_hearing_code(ear, spoken):
    """OK to the box that ends the game; the code must be heard with the
    box or as it closes. Returns its colours."""
    spoken = spoken + ear.press("Return", BOX_QUIET, until=None if find(spoken, WORDS.code) else WORDS.code)
    told = expect(spoken, WORDS.code, "the code")
    return [told.group(i) for i in range(1, 5)]


def won(ear):
    """A whole game won with a solver that knows only the scores it heard."""
    solver = Solver(*level_at_start(ear))
    for row in range(1, 7):
        guess = solver.guess()
        place(ear, guess, row)
        black, white, spoken = get_scores(ear, row, BOX_QUIET)
        print("orca: row %d: %s -> %d black, %d white" % (row, " ".join(names(guess)), black, white), flush=True)
        if black == 4:
            spoken = ear.listen(re.escape(WORDS.winner), spoken, "the winner's box", BOX_QUIET)
            box_heard(spoken, WORDS.winner, WORDS.ok, "the winner's box")
            code = close_box_hearing_code(ear, spoken)
            if code != [WORDS.colors[peg - 1] for peg in guess]:
                raise Heard("the code told, %s, is not the winning row" % code)
            if scores_heard(ear) != row:
                raise Heard("%d scores heard over a game of %d rows: %s" % (scores_heard(ear), row, ear.said()))
            return
        moved_on(spoken, row)
        if not solver.told(guess, black, white):
            raise Heard("no code fits the scores heard")
    raise Heard("the solver lost the game")


def lost(ear):
    """Six one-colour rows: all six scores, the loss and the code are heard."""
    level_at_start(ear)
    spoken = []
    black_by_color = {}
    for row in range(1, 7):
        place(ear, (row,) * 4, row)
        black, white, spoken = get_scores(ear, row, BOX_QUIET)
        if white != 0 or black > 1:
            raise Heard("row %d of one colour scored %d black, %d white" % (row, black, white))
        if row < 6:
            moved_on(spoken, row)
        black_by_color[COLORS[row - 1]] = black
    spoken = ear.listen(re.escape(LOSER), spoken, "the loser's box", BOX_QUIET)
    box_heard(spoken, LOSER, WORDS.ok, "the loser's box")
    code = close_box_hearing_code(ear, spoken)
    if sorted(code) != sorted(c for c, b in black_by_color.items() if b == 1):
        raise Heard("the code told, %s, does not fit the scores heard, %s" % (code, black_by_color))


def open_cheat_menu(ear):
    """Alt+L opens the Level menu, Right goes on to Cheat, where Peep Code is."""
    spoken = ear.press("alt+l", until=re.escape(WORDS.start_level))
    spoken += ear.press("Right", until="Peep Code")
    return spoken


def peep(ear):
    """Cheat > Peep Code, Yes: the question, the code and the loss are heard."""
    level_at_start(ear)
    open_cheat_menu(ear)
    spoken = ear.press("Return", BOX_QUIET, until=re.escape(CHEAT_LOSES))
    box_heard(spoken, CHEAT, WORDS.yes, "the question before peeping")
    spoken = ear.press("Return", BOX_QUIET, until=re.escape(LOSER))
    box_heard(spoken, LOSER, WORDS.ok, "the loser's box after peeping", alert=False)
    close_box_hearing_code(ear, spoken)


def level(ear):
    """Level > 7 Colors, No Doubles, Yes: the question and the new game are heard."""
    level_at_start(ear)
    ear.press("alt+l", until=re.escape(WORDS.start_level))
    ear.press_until("Down", "7 Colors, No Doubles")
    spoken = ear.press("Return", BOX_QUIET, until=re.escape(RESTART))
    box_heard(spoken, RESTART, WORDS.yes, "the question before changing the level")
    ear.press("Return", BOX_QUIET, until=re.escape("New game, level 7 Colors, No Doubles"))


def refused(ear):
    """Keys that do nothing say so, and Backspace then takes out the peg they left."""
    level_at_start(ear)
    ear.press("Return", until=r"Row not full")
    ear.press("BackSpace", until=r"No peg to take out")
    ear.press("7", until=r"Only 6 colours are in play")
    ear.press("1")
    ear.press("Left")
    ear.press("2", until=r"Hole 1 is taken")
    ear.press("BackSpace", until=r"Red taken out of hole 1")
    open_cheat_menu(ear)
    ear.press("Return", BOX_QUIET, until=re.escape(CHEAT_LOSES))
    ear.press("Return", BOX_QUIET, until=re.escape(LOSER))
    ear.press("Return", BOX_QUIET)
    for key in ("3", "BackSpace", "Return"):
        ear.press(key, until=r"The game is over")


def twice(ear):
    """The same news again is told again."""
    level_at_start(ear)
    for _ in range(2):
        once(ear.press("Left", until=r"Hole 1, empty"), r"Hole 1, empty", "Left at hole 1")
    ear.press("Right")
    ear.press("Right")
    for _ in range(3):
        once(ear.press("Right", until=r"Hole 4, empty"), r"Hole 4, empty", "Right to hole 4 and on")
    # A new game may take the focus to the board: (Re)Start is found by ear
    # each time.
    for _ in range(2):
        ear.press_until("Tab", "(Re)Start")
        spoken = ear.press("Return", until=WORDS.new_game)
        if count(spoken, WORDS.new_game) != 1:
            raise Heard("(Re)Start pressed again: the new game is not told once: %s" % spoken)


def back(ear):
    """The window goes away and comes back by itself, no key of the player's
    in between (minimised and restored, another window and back): the button
    that has the focus is read each time it is back."""
    level_at_start(ear)
    window = os.environ["PEGVAULT_WINDOW"]
    ear.press("1")
    ear.act(["windowminimize", window])
    once(ear.act(["windowactivate", window], until=r"Get Scores"), r"Get Scores",
         "Get Scores once the window is restored")
    expect(ear.press("Tab"), re.escape("(Re)Start"), "Tab to (Re)Start")
    other = subprocess.Popen(["xmessage", "-geometry", "+600+0", "another window"])
    try:
        ids = []
        for _ in range(int(LONGEST / 0.1)):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "xmessage"],
                                   capture_output=True, text=True, timeout=30)
            ids = found.stdout.split()
            if ids:
                break
            time.sleep(0.1)
        if not ids:
            raise Heard("the other window did not appear")
        ear.act(["windowactivate", ids[0]])
        spoken = ear.act(["windowactivate", window], until=re.escape("(Re)Start"))
        once(spoken, re.escape("(Re)Start"), "(Re)Start once the window is back from another")
    finally:
        other.kill()
        other.wait()


def listen(ear, keys):
    ear.settle(BOX_QUIET)
    print("start: %s" % ear.said(), flush=True)
    for key in keys:
        quiet = BOX_QUIET if key.lower() in ("return", "space", "escape") else QUIET
        print("%s: %s" % (key, ear.press(key, quiet)), flush=True)


SCENARIOS = {f.__name__: f for f in (won, lost, peep, level, refused, twice, back)}


def main():
    if len(sys.argv) < 3 or (sys.argv[2] not in SCENARIOS and sys.argv[2] != "listen"):
        print(__doc__.split("\n\n", 1)[1], file=sys.stderr)
        return 2
    global WORDS
    ear = Ear(sys.argv[1])
    try:
        if sys.argv[2] == "listen":
            listen(ear, sys.argv[3:])
        else:
            WORDS = LANGUAGES[sys.argv[3] if len(sys.argv) > 3 else "en"]
            SCENARIOS[sys.argv[2]](ear)
            never_grayed(ear)
    except Heard as error:
        print("FAIL: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
