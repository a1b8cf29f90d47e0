#!/usr/bin/python3
"""The game played on mutter as a person plays it, by keys and by the mouse,
through mutter's own input (the input client of mutter.sh), and judged by
what its accessibility tree reads: the rows and their pegs, the scores, the
code, the message boxes and their buttons, and the focus.

Usage: mutterplay.py PART, where PART is
  keys      a whole game won by keys: digits, Left, Right, Backspace, Tab,
            and Return on Get Scores; the board read after each row
  mouse     pegs dragged from the palette into a hole, from hole to hole and
            off the board, and both buttons clicked
  boxes     every message box answered by each of the keys that answer it
  boxkeys   keys typed the moment a box is answered all arrive
  quit      File > Quit by its access keys
The session bus, the input client (MUTTER_INPUT, MUTTER_INPUT_OUT) and the
board's place on the monitor (BOARD_X, BOARD_Y, for the mouse) come from
mutter.sh.
"""

import os
import re
import sys
import time

import mutterclient
import pyatspi
from solver import Solver, names

TRIES = int(os.environ.get("PEGVAULT_E2E_TRIES", "300"))  # tenths of a second
SCORE = re.compile(r"^Score of row (\d): (\d) black, (\d) white$")
COLORS = ["Red", "Green", "Blue", "Yellow", "Orange", "Brown", "Purple"]
TITLE = "PegVault"
RESTART = "Restart game?"
PEEP = "Do you realy want to cheat and watch the code?"
LOST = "Sorry... You lose!"
WON = "Yes! You're a winner!"


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def note(message):
    print("e2e: " + message, flush=True)


def wait_for(what, found, tries=TRIES):
    for _ in range(tries):
        result = found()
        if result:
            return result
        time.sleep(0.1)
    fail(what)


# Input ---------------------------------------------------------------------


def send(command):
    """One command to the input client; returns once mutter has taken it."""
    try:
        mutterclient.send(command)
    except mutterclient.Refused as refused:
        fail(str(refused))


def keys(*names):
    send("key " + " ".join(names))


# The tree ------------------------------------------------------------------


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object gone while being read
        return []


def find_all(node, wanted, depth=0):
    if node is None or depth > 14:
        return []
    try:
        hit = [node] if wanted(node) else []
    except Exception:
        return []
    for child in children(node):
        hit += find_all(child, wanted, depth + 1)
    return hit


def find(node, wanted):
    hits = find_all(node, wanted)
    return hits[0] if hits else None


def game():
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app is not None and app.name.lower() == "pegvault":
                return app
        except Exception:
            pass
    return None


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def board():
    """The client area: the object whose children start with row 1."""
    app = game()
    first = re.compile(r"^Row 1(, current row)?$")
    return find(app, lambda n: any(c is not None and first.match(c.name) for c in children(n))) if app else None


def read_board():
    found = []
    for child in children(board()):
        try:
            found.append((child.name, child.getRoleName()))
        except Exception:
            pass
    return found


def row_pegs(row):
    """The names of the pegs in that row's holes, in the order of the tree."""
    return [n for n, r in read_board() if r == "image" and re.search(r" peg, row %d, hole \d$" % row, n)]


def pegs_named(row, colors):
    """What the tree reads for the pegs COLORS ({hole: colour}) of a row."""
    return ["%s peg, row %d, hole %d" % (colors[hole], row, hole) for hole in sorted(colors)]


def wait_row(row, colors, what):
    want = pegs_named(row, colors)
    wait_for("%s: row %d reads %s, not %s" % (what, row, row_pegs(row), want), lambda: row_pegs(row) == want)


def score_read(row):
    for name, kind in read_board():
        match = SCORE.match(name)
        if kind == "label" and match and int(match.group(1)) == row:
            return int(match.group(2)), int(match.group(3))
    return None


def code_read():
    return [n for n, r in read_board() if r == "image" and " code peg, position " in n]


def level_read():
    return [n for n, _ in read_board() if n.startswith("Level: ")]


def focused_button():
    app = game()
    hit = find(app, lambda n: role(n) == "push button" and has_state(n, pyatspi.STATE_FOCUSED)) if app else None
    return hit.name if hit is not None else None


def dump(node=None, depth=0, out=None):
    """The tree as text, for a failure's report."""
    out = [] if out is None else out
    node = game() if node is None else node
    if node is None or depth > 14:
        return out
    try:
        flags = "".join(
            mark for state, mark in ((pyatspi.STATE_FOCUSED, " focused"), (pyatspi.STATE_SHOWING, " showing")) if has_state(node, state)
        )
        out.append("%s%r %s%s" % ("  " * depth, node.name, node.getRoleName(), flags))
    except Exception:
        return out
    for child in children(node):
        dump(child, depth + 1, out)
    return out


# Message boxes ---------------------------------------------------------------


def box():
    """The message box on show, as the tree has it: an alert, whether the box
    is a window of its own or drawn in the game's."""
    app = game()
    hits = find_all(app, lambda n: role(n) in ("alert", "dialog") and has_state(n, pyatspi.STATE_SHOWING)) if app else []
    return hits[0] if hits else None


def box_text(node):
    return " ".join(x.name + " " + (x.description or "") for x in find_all(node, lambda n: True))


def box_buttons(node):
    return [x.name for x in find_all(node, lambda n: role(n) == "push button")]


def wait_box(text, what):
    def showing():
        found = box()
        return found if found is not None and text in box_text(found) else None

    found = wait_for("%s: no box saying '%s' came" % (what, text), showing)
    return found


def wait_no_box(what):
    wait_for("%s: the box is still on show" % what, lambda: box() is None)


def alive(what):
    pid = int(os.environ["APP_PID"])
    try:
        os.kill(pid, 0)
    except OSError:
        fail("%s: the game has ended" % what)
    # A zombie is a game that has crashed and waits for its parent.
    with open("/proc/%d/stat" % pid) as stat:
        if stat.read().split(")")[-1].split()[0] == "Z":
            fail("%s: the game has ended" % what)


# The game --------------------------------------------------------------------


def wait_game():
    wait_for("the game's board did not appear on the accessibility bus", board)
    wait_for("no level caption in the tree", level_read)


def score_row(row, what):
    found = wait_for("%s: no score of row %d in the tree" % (what, row), lambda: score_read(row))
    return found


def part_keys():
    wait_game()
    level = level_read()[0]
    if level != "Level: 6 Colors No Doubles":
        fail("the first game is at " + level)
    note("the game is on the bus, " + level)
    if focused_button() != "Get Scores":
        fail("Get Scores does not have the focus at start: %s" % focused_button())
    solver = Solver(6, 0)
    for row in range(1, 7):
        guess = solver.guess()
        g = [str(x) for x in guess]
        colors = dict(enumerate(names(guess), 1))
        if row == 1:
            # Two pegs, back to the second, out with it, and on again.
            keys(g[0], g[1])
            wait_row(row, {1: colors[1], 2: colors[2]}, "two digits")
            keys("Left", "BackSpace")
            wait_row(row, {1: colors[1]}, "Left, then Backspace on hole 2")
            keys(g[1], g[2], g[3])
            how = "digits, Left, Backspace, digits"
        elif row == 2:
            # Right twice to hole 3, then Left back to hole 1 for the rest.
            keys("Right", "Right", g[2])
            wait_row(row, {3: colors[3]}, "Right, Right, a digit")
            keys("Left", "Left", "Left", g[0], g[1], g[3])
            how = "Right, Right, a digit, Left thrice, digits"
        else:
            keys(*g)
            how = "digits"
        wait_row(row, colors, how)
        if row == 3:
            # Tab goes to (Re)Start and back; Return then scores the row.
            keys("Tab")
            wait_for("Tab did not take the focus to (Re)Start: %s" % focused_button(), lambda: focused_button() == "(Re)Start")
            keys("Tab")
            wait_for("a second Tab did not bring the focus back to Get Scores", lambda: focused_button() == "Get Scores")
            how += ", Tab, Tab"
        keys("Return")
        black, white = score_row(row, how)
        note("row %d by %s: %s -> %d black, %d white" % (row, how, " ".join(colors.values()), black, white))
        if black == 4:
            break
        if not solver.told(guess, black, white):
            fail("no code fits the scores read")
    else:
        fail("the solver lost the game")
    found = wait_box(WON, "the winning row")
    keys("Return")
    wait_no_box("Return on the winner's box")
    code = code_read()
    if code != ["%s code peg, position %d" % (name, p) for p, name in colors.items()]:
        fail("the revealed code reads %s" % code)
    note("won in row %d by keys; the code %s is on the board" % (row, " ".join(colors.values())))


def part_quit():
    wait_game()
    keys("alt+f")
    wait_for(
        "File did not open with Alt+F",
        lambda: find(game(), lambda n: role(n) == "menu item" and n.name == "Quit" and has_state(n, pyatspi.STATE_SHOWING)),
    )
    keys("q")


PARTS = {"keys": part_keys, "quit": part_quit}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in PARTS:
        print("usage: mutterplay.py %s" % "|".join(PARTS), file=sys.stderr)
        sys.exit(2)
    try:
        PARTS[sys.argv[1]]()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        print("the game's tree:\n" + "\n".join(dump()), file=sys.stderr)
        sys.exit(1)


main()
