#!/usr/bin/python3
"""A whole game won with the keyboard alone, reading the board as a screen
reader's review of the window reads it.

Everything this script knows of the game comes from the accessibility tree of
the running program: the rows in order, each with its pegs and then its
score, and the code once it is shown. What is spoken as it happens is judged
beside the real Orca (orcaplay.py), for only Orca knows what it speaks. The
keys go in through xdotool. A small solver picks each guess from the scores
it has read.

Usage: screenreader.py WINDOW_ID  (the game's X window; DISPLAY and the
accessibility bus of the game's session must be set up by the caller)
"""

import re
import subprocess
import sys
import time

import pyatspi
from solver import Solver, names

TRIES = 300  # tenths of a second, as the other end-to-end waits
SCORE = re.compile(r"^Score of row (\d): (\d) black, (\d) white$")

window = sys.argv[1]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print("screenreader: " + message, flush=True)


def wait_for(what, found):
    for _ in range(TRIES):
        result = found()
        if result:
            return result
        time.sleep(0.1)
    fail(what)


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


# The tree ------------------------------------------------------------------


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object gone while being read
        return []


def find(node, wanted, depth=0):
    if node is None or depth > 12:
        return None
    if wanted(node):
        return node
    for child in children(node):
        hit = find(child, wanted, depth + 1)
        if hit is not None:
            return hit
    return None


def game():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name.lower() == "pegvault":
            return app
    return None


def board():
    """The client area: the object whose children start with row 1."""
    app = game()
    first = re.compile(r"^Row 1(, current row)?$")
    return find(app, lambda n: any(c is not None and first.match(c.name) for c in children(n))) if app else None


def read_board():
    return [(c.name, c.getRoleName()) for c in children(board()) if c is not None]


# The game ------------------------------------------------------------------

wait_for("the game's board did not appear on the accessibility bus", board)

level = wait_for("no level caption in the tree", lambda: [n for n, _ in read_board() if n.startswith("Level: ")])
if level[0] != "Level: 6 Colors No Doubles":
    fail("the first game is at " + level[0])
note("the game is on the bus, " + level[0])


def score_read(row):
    """The score object of the row, once the tree has it: (black, white)."""
    for name, role in read_board():
        match = SCORE.match(name)
        if role == "label" and match and int(match.group(1)) == row:
            return int(match.group(2)), int(match.group(3))
    return None


solver = Solver(6, 0)
for row in range(1, 7):
    guess = solver.guess()
    colors = names(guess)
    keys(*[str(g) for g in guess])
    expected = ["%s peg, row %d, hole %d" % (name, row, p) for p, name in enumerate(colors, 1)]

    def row_pegs():
        pegs = [n for n, role in read_board() if role == "image" and re.search(r", row %d, hole" % row, n)]
        return pegs if pegs == expected else None

    wait_for("row %d does not read %s" % (row, expected), row_pegs)

    keys("Return")
    black, white = wait_for("no score of row %d in the tree" % row, lambda: score_read(row))
    sentence = "Score of row %d: %d black, %d white" % (row, black, white)
    # The holes of the current row are read with it; its pegs come first.
    tree = [(n, r) for n, r in read_board() if not re.match(r"^Row \d, hole \d, ", n)]
    at = tree.index((sentence, "label"))
    if tree[at - 4 : at] != [(e, "image") for e in expected]:
        fail("the score of row %d does not follow its pegs: %s" % (row, tree[at - 4 : at]))
    note("row %d: %s -> %d black, %d white" % (row, " ".join(colors), black, white))
    if black == 4:
        break
    if not solver.told(guess, black, white):
        fail("no code fits the scores read")
else:
    fail("the solver lost the game")


def winner_box():
    """The text of the winner's box: alone, or with the news it says too."""
    app = game()
    return find(app, lambda n: "Yes! You're a winner!" in n.name) if app else None


wait_for("no winner's box on the bus", winner_box)
boxes = subprocess.run(["xdotool", "search", "--name", "^PegVault$"], capture_output=True, text=True).stdout.split()
if not boxes:
    fail("the winner's box has no window")
subprocess.run(["xdotool", "windowfocus", "--sync", boxes[-1]], check=False, timeout=10)
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the winner's box did not close", lambda: winner_box() is None)

code = [n for n, role in read_board() if role == "image" and " code peg, position " in n]
if code != ["%s code peg, position %d" % (name, p) for p, name in enumerate(colors, 1)]:
    fail("the revealed code reads %s" % code)
note("won in row %d; the code %s is on the board" % (row, " ".join(colors)))
