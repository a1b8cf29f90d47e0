#!/usr/bin/python3
"""Games played by ear: keys go in through xdotool, and all that is known of
the game is what Orca spoke ("SPEECH OUTPUT" in its debug log). Orca's own
where-am-I keys (KP_Enter, Insert) are never pressed: everything must be
told unprompted.

Usage: orcaplay.py ORCA_DEBUG_LOG SCENARIO
       orcaplay.py ORCA_DEBUG_LOG listen KEY...
The caller has started Orca and the game (orca.sh); DISPLAY is the game's,
PEGVAULT_WINDOW its window's id.
"listen" prints what Orca spoke at start and after each key (xdotool key
names).
"""

import os
import re
import subprocess
import sys
import time

from orcaheard import SpeechLog
from solver import COLORS, Solver, names

# After a key, the log has to be quiet this long before the next one.
QUIET = 1.0
# A message box opening or closing may take longer to be read.
BOX_QUIET = 1.5
LONGEST = 60.0
# How long a person holds a modifier before and after the key of a chord.
HELD = 0.15
FORBIDDEN = {"KP_Enter", "Insert", "KP_Insert"}

START_LEVEL = "6 Colors, No Doubles"
NEW_GAME = re.compile(r"New game, level (\d) Colors, (No Doubles|1 Double Allowed|More Doubles Allowed)")
DOUBLES = {"No Doubles": 0, "1 Double Allowed": 1, "More Doubles Allowed": 2}
SCORE = re.compile(r"Score of row (\d): (\d) black, (\d) white")
CODE = re.compile(r"The code is (\w+), (\w+), (\w+), (\w+)")
WINNER = "Yes! You're a winner!"
LOSER = "Sorry... You lose!"
WATCH = "Click OK to watch the code"
CHEAT = "Do you realy want to cheat and watch the code?"
CHEAT_LOSES = "You will lose this game!"
RESTART = "Restart game?"


class Heard(Exception):
    pass


class Ear:
    """The player: presses keys and listens to Orca."""

    def __init__(self, log):
        self.log = SpeechLog(log)

    def said(self):
        return self.log.heard()

    def settle(self, quiet=QUIET):
        """Waits until the log has not grown for `quiet` seconds."""
        start = time.monotonic()
        size = -1
        still = time.monotonic()
        while time.monotonic() - start < LONGEST:
            try:
                now = os.stat(self.log.path).st_size
            except FileNotFoundError:
                now = 0
            if now != size:
                size = now
                still = time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
            time.sleep(0.05)
        raise Heard("Orca did not fall quiet within %d s" % LONGEST)

    def press(self, key, quiet=QUIET):
        """Presses one key, a chord as a person does (the modifiers held down,
        a pause, the key, a pause, the modifiers let go); returns what Orca
        spoke after it."""
        if key in FORBIDDEN:
            raise Heard("%s is Orca's own key: everything must be told unprompted" % key)
        *modifiers, last = key.split("+")
        steps = []
        if modifiers:
            steps.append(["keydown"] + modifiers)
        steps.append(["key", last])
        if modifiers:
            steps.append(["keyup"] + modifiers[::-1])
        return self.act(steps, quiet)

    def act(self, commands, quiet=QUIET):
        """Runs xdotool commands one after the other, a short pause between
        them; returns what Orca spoke after the last."""
        before = len(self.said())
        for i, command in enumerate(commands):
            if i:
                time.sleep(HELD)
            subprocess.run(["xdotool"] + command, check=True, timeout=30)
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


def level_at_start(ear):
    """The level of the first game, as told when the window came up."""
    ear.settle(BOX_QUIET)
    level = expect(ear.said(), NEW_GAME, "the first game and its level")
    if "%s Colors, %s" % level.groups() != START_LEVEL:
        raise Heard("the first game is at level %s" % level.group(0))
    return int(level.group(1)), DOUBLES[level.group(2)]


def place(ear, guess, row):
    """Types a guess into the current row; the last peg must be heard going in."""
    spoken = []
    for peg in guess:
        spoken += ear.press(str(peg))
    last = "%s peg placed in row %d, hole 4" % (COLORS[guess[3] - 1], row)
    expect(spoken, re.escape(last), "the fourth peg of row %d" % row)


def get_scores(ear, row, quiet=QUIET):
    """Return on the board or Get Scores; the score of the row must be heard."""
    spoken = ear.press("Return", quiet)
    told = expect(spoken, SCORE, "the score of row %d" % row)
    if int(told.group(1)) != row:
        raise Heard("row %d was scored as row %d" % (row, int(told.group(1))))
    return int(told.group(2)), int(told.group(3)), spoken


def close_box_hearing_code(ear, spoken):
    """OK to the box that ends the game; the code must be heard with the
    box or as it closes. Returns its colours."""
    spoken = spoken + ear.press("Return", BOX_QUIET)
    told = expect(spoken, CODE, "the code")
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
            expect(spoken, re.escape(WINNER), "the winner's box")
            code = close_box_hearing_code(ear, spoken)
            if code != names(guess):
                raise Heard("the code told, %s, is not the winning row" % code)
            for scored in range(1, row + 1):
                once(ear.said(), r"Score of row %d:" % scored, "the score of row %d over the game" % scored)
            return
        expect(spoken, r"Row %d is the current row" % (row + 1), "the move to row %d" % (row + 1))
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
        black_by_color[COLORS[row - 1]] = black
    expect(spoken, re.escape(LOSER), "the loser's box")
    code = close_box_hearing_code(ear, spoken)
    if sorted(code) != sorted(c for c, b in black_by_color.items() if b == 1):
        raise Heard("the code told, %s, does not fit the scores heard, %s" % (code, black_by_color))


def open_cheat_menu(ear):
    """Alt+L opens the Level menu, Right goes on to Cheat, where Peep Code is."""
    spoken = ear.press("alt+l")
    spoken += ear.press_until("Right", "Peep Code")
    return spoken


def peep(ear):
    """Cheat > Peep Code, Yes: the question, the code and the loss are heard."""
    level_at_start(ear)
    open_cheat_menu(ear)
    spoken = ear.press("Return", BOX_QUIET)
    expect(spoken, re.escape(CHEAT), "the question before peeping")
    expect(spoken, re.escape(CHEAT_LOSES), "that peeping loses the game")
    spoken = ear.press("Return", BOX_QUIET)
    expect(spoken, re.escape(LOSER), "the loser's box after peeping")
    close_box_hearing_code(ear, spoken)


def level(ear):
    """Level > 7 Colors, No Doubles, Yes: the question and the new game are heard."""
    level_at_start(ear)
    ear.press("alt+l")
    ear.press_until("Down", "7 Colors, No Doubles")
    spoken = ear.press("Return", BOX_QUIET)
    expect(spoken, re.escape(RESTART), "the question before changing the level")
    spoken = ear.press("Return", BOX_QUIET)
    expect(spoken, re.escape("New game, level 7 Colors, No Doubles"), "the new game at its new level")


def refused(ear):
    """Keys that do nothing say so, and Backspace then takes out the peg they left."""
    level_at_start(ear)
    expect(ear.press("Return"), r"Row 1 is not full", "Get Scores on an empty row")
    expect(ear.press("BackSpace"), r"No peg to take out", "Backspace on an empty row")
    expect(ear.press("7"), r"Only 6 colours are in play", "a seventh colour with six in play")
    ear.press("1")
    ear.press("Left")
    expect(ear.press("2"), r"Hole 1 is taken", "a peg on a filled hole")
    expect(ear.press("BackSpace"), r"Red peg taken out of row 1, hole 1", "Backspace on a filled hole")
    open_cheat_menu(ear)
    ear.press("Return", BOX_QUIET)
    ear.press("Return", BOX_QUIET)
    ear.press("Return", BOX_QUIET)
    for key in ("3", "BackSpace", "Return"):
        expect(ear.press(key), r"The game is over", "%s after the end of the game" % key)


def twice(ear):
    """The same news again is told again."""
    level_at_start(ear)
    for _ in range(2):
        once(ear.press("Left"), r"Row 1, hole 1, empty", "Left at hole 1")
    ear.press("Right")
    ear.press("Right")
    for _ in range(3):
        once(ear.press("Right"), r"Row 1, hole 4, empty", "Right to hole 4 and on")
    # A new game may take the focus to the board: (Re)Start is found by ear
    # each time.
    for _ in range(2):
        ear.press_until("Tab", "(Re)Start")
        spoken = ear.press("Return")
        if count(spoken, NEW_GAME) != 1:
            raise Heard("(Re)Start pressed again: the new game is not told once: %s" % spoken)


def back(ear):
    """The window goes away and comes back by itself, no key of the player's
    in between (minimised and restored, another window and back): the button
    that has the focus is read each time it is back."""
    level_at_start(ear)
    window = os.environ["PEGVAULT_WINDOW"]
    ear.press("1")
    ear.act([["windowminimize", window]])
    once(ear.act([["windowactivate", window]]), r"Get Scores", "Get Scores once the window is restored")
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
        ear.act([["windowactivate", ids[0]]])
        spoken = ear.act([["windowactivate", window]])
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
    ear = Ear(sys.argv[1])
    try:
        if sys.argv[2] == "listen":
            listen(ear, sys.argv[3:])
        else:
            SCENARIOS[sys.argv[2]](ear)
    except Heard as error:
        print("FAIL: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
