#!/usr/bin/python3
"""A whole game won with the keyboard alone, as a blind player would win it.

Everything this script knows of the game comes from the accessibility bus: the
tree of the running program and the descriptions it sends when something
changes (which a screen reader speaks). The keys go in through xdotool. A small
solver picks each guess from the scores it has heard.

Usage: screenreader.py WINDOW_ID  (the game's X window; DISPLAY and the
accessibility bus of the game's session must be set up by the caller)
"""

import collections
import itertools
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

COLORS = ["Red", "Green", "Blue", "Yellow", "Orange", "Brown", "Purple"]
TRIES = 300  # tenths of a second, as the other end-to-end waits
SCORE = re.compile(r"Score of row (\d): (\d) black, (\d) white")

window = sys.argv[1]
spoken = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("spoken so far:\n  " + "\n  ".join(spoken), file=sys.stderr)
    sys.exit(1)


def note(message):
    print("screenreader: " + message, flush=True)


def heard(event):
    # Qt sends the object that changed; a screen reader then reads its new
    # description, as this does.
    try:
        text = event.source.description
    except Exception:  # gone before it could be read
        return
    if text:
        spoken.append(text)


def announced(event):
    # An announcement carries its text.
    if event.any_data:
        spoken.append(str(event.any_data))


def focused(event):
    # Where the focus lands, a screen reader reads the object's name, then
    # its description.
    if not event.detail1:
        return
    try:
        name, description = event.source.name, event.source.description
    except Exception:  # gone before it could be read
        return
    spoken.append(name + (". " + description if description else ""))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, found):
    for _ in range(TRIES):
        result = found()
        if result:
            return result
        pump(0.1)
    fail(what)


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def said_since(start, pattern):
    for text in spoken[start:]:
        match = re.search(pattern, text)
        if match:
            return match
    return None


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


# The solver ----------------------------------------------------------------


def score(guess, code):
    black = sum(g == c for g, c in zip(guess, code))
    common = sum(min(guess.count(x), code.count(x)) for x in set(guess))
    return black, common - black


def choose(candidates, every):
    """The guess whose worst answer leaves the fewest codes."""
    if len(candidates) <= 2:
        return candidates[0]
    possible = set(candidates)
    best = None
    for guess in every:
        worst = max(collections.Counter(score(guess, c) for c in candidates).values())
        key = (worst, guess not in possible)
        if best is None or key < best[0]:
            best = (key, guess)
    return best[1]


# The game ------------------------------------------------------------------

pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(announced, "object:announcement")
wait_for("the game's board did not appear on the accessibility bus", board)

level = wait_for("no level caption in the tree", lambda: [n for n, _ in read_board() if n.startswith("Level: ")])
if level[0] != "Level: 6 Colors No Doubles":
    fail("the first game is at " + level[0])
note("the game is on the bus, " + level[0])

# The bridge sends descriptions once it knows someone listens: say the
# selected hole again until it is heard.
start = len(spoken)
for _ in range(TRIES // 10):
    keys("Left")
    pump(1)
    if said_since(start, r"^Row 1, hole 1, empty$"):
        break
else:
    fail("Left on hole 1 was not told as 'Row 1, hole 1, empty'")
# The same words again are still told: the player pressed a key.
start = len(spoken)
keys("Left")
wait_for("Left on hole 1, a second time, was not told", lambda: said_since(start, r"^Row 1, hole 1, empty$"))

colors = 6
every = list(itertools.permutations(range(1, colors + 1), 4))
candidates = every
for row in range(1, 7):
    guess = (1, 2, 3, 4) if row == 1 else choose(candidates, every)
    names = [COLORS[g - 1] for g in guess]
    start = len(spoken)
    keys(*[str(g) for g in guess])
    last = "%s peg placed in row %d, hole 4" % (names[3], row)
    wait_for("the fourth peg of row %d was not told" % row, lambda: said_since(start, re.escape(last)))
    pegs = [n for n, role in read_board() if role == "image" and re.search(r", row %d, hole" % row, n)]
    expected = ["%s peg, row %d, hole %d" % (name, row, p) for p, name in enumerate(names, 1)]
    if pegs != expected:
        fail("row %d reads %s, not %s" % (row, pegs, expected))

    start = len(spoken)
    keys("Return")
    heard_score = wait_for("no score was told for row %d" % row, lambda: said_since(start, SCORE.pattern))
    told_row, black, white = (int(x) for x in heard_score.groups())
    if told_row != row:
        fail("row %d was scored as row %d" % (row, told_row))
    sentence = "Score of row %d: %d black, %d white" % (row, black, white)
    # The holes of the current row are read with it; its pegs come first.
    tree = [(n, r) for n, r in read_board() if not re.match(r"^Row \d, hole \d, ", n)]
    if (sentence, "label") not in tree:
        fail("no score object '%s' in the tree: %s" % (sentence, tree))
    at = tree.index((sentence, "label"))
    if tree[at - 4 : at] != [(e, "image") for e in expected]:
        fail("the score of row %d does not follow its pegs: %s" % (row, tree[at - 4 : at]))
    note("row %d: %s -> %d black, %d white" % (row, " ".join(names), black, white))
    if black == 4:
        break
    if not said_since(start, r"Row %d, hole 1, empty\. Score of row %d: .*Row %d is the current row" % (row + 1, row, row + 1)):
        fail("the move to row %d was not told" % (row + 1))
    candidates = [c for c in candidates if score(guess, c) == (black, white)]
else:
    fail("the solver lost the game")


def winner_box():
    app = game()
    return find(app, lambda n: n.name == "Yes! You're a winner!") if app else None


wait_for("no winner's box on the bus", winner_box)
if not said_since(0, r"The code is %s" % ", ".join(names)):
    fail("the revealed code was not told")
boxes = subprocess.run(["xdotool", "search", "--name", "^PegVault$"], capture_output=True, text=True).stdout.split()
if not boxes:
    fail("the winner's box has no window")
subprocess.run(["xdotool", "windowfocus", "--sync", boxes[-1]], check=False, timeout=10)
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the winner's box did not close", lambda: winner_box() is None)

code = [n for n, role in read_board() if role == "image" and " code peg, position " in n]
if code != ["%s code peg, position %d" % (name, p) for p, name in enumerate(names, 1)]:
    fail("the revealed code reads %s" % code)
note("won in row %d; the code %s is on the board" % (row, " ".join(names)))
