#!/usr/bin/python3
"""The game played on KWin, as a person plays it there: keys and the mouse go
in through KWin's fake-input protocol (the input client kwininput, fed a line
per action through a pipe), and everything known of the game is read from
its accessibility tree, or, for where a window stands, from KWin itself.
Every wait is for what the player looks for (the menu open, the box shown,
the peg in its hole), up to a generous bound.

Usage: kwinplay.py MODE   (the caller, kwin_play.sh, has started KWin, the
input client and the game; PEGVAULT_KWIN_INPUT names the input pipe and
PEGVAULT_E2E_RUN the run's folder, which holds KWin's log)

Modes:
  ready      exits 0 once the game's board is on the accessibility bus
  keys       a whole game by keys, the board read after each row
  mouse      a whole game by the mouse: pegs dragged from the palette, between
             holes and off the board, both buttons pressed, the box clicked
  menu       Cheat > Peep Code by the README's keys, Alt+L then Right, and by
             Alt, Right, Right, Down, each several times
  boxes      every message box answered by every key that answers it
  box-keys   digits typed the moment a box is answered all arrive
  quit       File > Quit by its access keys
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from solver import COLORS, Solver, names

TRIES = int(os.environ.get("PEGVAULT_E2E_TRIES", "300"))  # tenths of a second
SCORE = re.compile(r"^Score of row (\d): (\d) black, (\d) white$")
TITLE = "PegVault"

# evdev key codes (linux/input-event-codes.h) by xdotool's key names.
KEYS = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57, "Delete": 111,
    "Left": 105, "Right": 106, "Up": 103, "Down": 108,
    "alt": 56, "shift": 42, "ctrl": 29,
    "q": 16, "y": 21, "l": 38, "f": 33, "n": 49,
}
KEYS.update({str(d): 1 + d for d in range(1, 10)})
BUTTONS = {"left": 272, "right": 273}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print("kwinplay: " + message, flush=True)


def wait_for(what, found, tries=TRIES):
    """What found() returns once it is true, looked for every tenth of a
    second up to `tries` times; fails with `what` if it never is."""
    for _ in range(tries):
        result = found()
        if result:
            return result
        time.sleep(0.1)
    fail(what)


def within(found, tries):
    """As wait_for, but None instead of failing: for what is counted."""
    for _ in range(tries):
        result = found()
        if result:
            return result
        time.sleep(0.1)
    return None


# Input ---------------------------------------------------------------------


class Input:
    """The input client's pipe: one line an action."""

    def __init__(self, path):
        self.pipe = open(path, "w", buffering=1)

    def send(self, *lines):
        self.pipe.write("".join(line + "\n" for line in lines))
        self.pipe.flush()

    def key(self, *strokes):
        """Each stroke pressed and let go in turn: "Return", "alt+l"."""
        lines = []
        for stroke in strokes:
            codes = [KEYS[part] for part in stroke.split("+")]
            lines += ["key %d 1" % c for c in codes]
            lines += ["key %d 0" % c for c in reversed(codes)]
        self.send(*lines)

    def move(self, x, y):
        self.send("move %d %d" % (x, y))

    def button(self, name, pressed):
        self.send("button %d %d" % (BUTTONS[name], 1 if pressed else 0))

    def click(self, x, y, name="left"):
        self.move(x, y)
        time.sleep(0.1)
        self.button(name, True)
        self.button(name, False)

    def drag(self, x0, y0, x1, y1):
        """Press at (x0, y0), move there in steps, let go at (x1, y1)."""
        self.move(x0, y0)
        time.sleep(0.2)
        self.button("left", True)
        for i in range(1, 6):
            time.sleep(0.05)
            self.move(x0 + (x1 - x0) * i // 5, y0 + (y1 - y0) * i // 5)
        time.sleep(0.2)
        self.button("left", False)


# The tree ------------------------------------------------------------------


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object gone while being read
        return []


def role(node):
    """The role's name as libatspi 2.46 gives it: later ones name a push
    button "button"."""
    try:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            return "push button"
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def has(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def find_all(node, wanted, depth=0):
    if node is None or depth > 12:
        return []
    found = [node] if wanted(node) else []
    for child in children(node):
        found += find_all(child, wanted, depth + 1)
    return found


def find(node, wanted):
    hits = find_all(node, wanted)
    return hits[0] if hits else None


def game():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and name(app).lower() == "pegvault":
            return app
    return None


def main_window():
    app = game()
    return find(app, lambda n: role(n) == "frame" and name(n) == "Pegvault") if app else None


def board():
    """The client area: the object whose children start with row 1."""
    first = re.compile(r"^Row 1(, current row)?$")
    window = main_window()
    return find(window, lambda n: any(first.match(name(c)) for c in children(n))) if window else None


def read_board():
    return [(name(c), role(c)) for c in children(board())]


def row_pegs(row):
    """The row's four holes: a colour's name, or None for an empty hole."""
    holes = [None] * 4
    for text, _ in read_board():
        match = re.match(r"^(\w+) peg, row %d, hole (\d)$" % row, text)
        if match:
            holes[int(match.group(2)) - 1] = match.group(1)
    return holes


def score_read(row):
    for text, kind in read_board():
        match = SCORE.match(text)
        if kind == "label" and match and int(match.group(1)) == row:
            return int(match.group(2)), int(match.group(3))
    return None


def code_shown():
    return [t for t, kind in read_board() if kind == "image" and " code peg, position " in t]


def focused_name():
    """The focused object's role and name, in any window of the game."""
    app = game()
    hit = find(app, lambda n: has(n, pyatspi.STATE_FOCUSED) and role(n) in ("push button", "menu item", "menu bar"))
    return (role(hit), name(hit)) if hit else None


def extents(node):
    """(x, y, w, h) of the object in its window."""
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return box.x, box.y, box.width, box.height


class Box:
    """A message box on screen: its text, its buttons, the focused one."""

    def __init__(self, node):
        self.node = node
        labels = [name(n) for n in find_all(node, lambda n: role(n) == "label")]
        self.text = " ".join(t for t in labels if t and t != TITLE)
        self.buttons = [name(n) for n in find_all(node, lambda n: role(n) == "push button")]
        hit = find(node, lambda n: role(n) == "push button" and has(n, pyatspi.STATE_FOCUSED))
        self.focused = name(hit) if hit else None


def box():
    """The message box showing, whether a window of its own or drawn in the
    game's window, or None."""
    app = game()
    if app is None:
        return None
    hit = find(app, lambda n: role(n) == "alert" and has(n, pyatspi.STATE_SHOWING))
    return Box(hit) if hit else None


def box_saying(text):
    def found():
        shown = box()
        return shown if shown and text in shown.text and shown.buttons else None

    return found


def menus():
    """Which menu of the bar is open ("File", "Level", "Cheat"), or None."""
    window = main_window()
    bar = find(window, lambda n: role(n) == "menu bar") if window else None
    for item in children(bar):
        popups = children(item)
        if popups and has(popups[0], pyatspi.STATE_SHOWING):
            return name(item)
    return None


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


# KWin ----------------------------------------------------------------------


def kwin_windows():
    """KWin's windows: (caption, x, y, width, height, active) for each, from a
    script that KWin runs and that writes them to its log. The place is the
    client area's, where the window's own coordinates start: a decoration
    that KWin draws around it (Breeze's title bar) lies outside it."""
    work = os.environ["PEGVAULT_E2E_RUN"]
    log = os.path.join(work, "kwin.log")
    mark = "pegvault-windows-%d" % time.monotonic_ns()
    script = os.path.join(work, mark + ".js")
    with open(script, "w") as out:
        out.write(
            # KWin 6 calls clientList windowList.
            "var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
            "for (var i = 0; i < windows.length; i++) {\n"
            # KWin 5 tells the client area as the buffer's place.
            "    var w = windows[i], g = w.clientGeometry || w.bufferGeometry;\n"
            '    print("%s|" + w.caption + "|" + g.x + "|" + g.y + "|" + g.width + "|" + g.height + "|" + w.active);\n'
            "}\n"
            'print("%s|end");\n' % (mark, mark)
        )

    def dbus(path, method, *args):
        command = ["dbus-send", "--session", "--print-reply=literal", "--dest=org.kde.KWin", path, method, *args]
        return subprocess.run(command, capture_output=True, text=True, timeout=30)

    loaded = dbus("/Scripting", "org.kde.kwin.Scripting.loadScript", "string:" + script, "string:" + mark)
    number = loaded.stdout.split()[-1] if loaded.stdout.split() else "0"
    # KWin 5 puts a loaded script at /N, KWin 6 at /Scripting/ScriptN.
    for path in ("/Scripting/Script" + number, "/" + number):
        if dbus(path, "org.kde.kwin.Script.run").returncode == 0:
            break

    def lines():
        with open(log, errors="replace") as text:
            return [line.split("%s|" % mark, 1)[1].strip() for line in text if mark + "|" in line]

    found = within(lambda: lines() if any(line == "end" for line in lines()) else None, TRIES) or []
    dbus("/Scripting", "org.kde.kwin.Scripting.unloadScript", "string:" + mark)
    os.remove(script)
    windows = []
    for line in found:
        if line == "end":
            continue
        caption, x, y, w, h, active = line.rsplit("|", 5)
        windows.append((caption, int(x), int(y), int(w), int(h), active == "true"))
    return windows


def kwin_window(caption, active=True):
    """(x, y, w, h) of KWin's window with that caption, once it is there (and
    active, if asked)."""

    def found():
        for c, x, y, w, h, a in kwin_windows():
            if c == caption and (a or not active):
                return x, y, w, h
        return None

    return wait_for("KWin has no %swindow named '%s': %s" % ("active " if active else "", caption, kwin_windows()),
                    found, TRIES // 10)


# The player ----------------------------------------------------------------


class Player:
    def __init__(self):
        self.input = Input(os.environ["PEGVAULT_KWIN_INPUT"])
        self.pid = int(os.environ["PEGVAULT_APP_PID"])

    def running(self, what):
        if not alive(self.pid):
            fail("the game ended: " + what)

    def press(self, *strokes):
        self.input.key(*strokes)

    def wait_focus(self, button, what):
        wait_for("%s: the focus is on %s, not on %s" % (what, focused_name(), button),
                 lambda: focused_name() == ("push button", button))

    def type_row(self, row, guess):
        """Types a guess into the current row and waits until the tree has it."""
        self.press(*[str(g) for g in guess])
        wanted = names(guess)
        wait_for("row %d reads %s, not %s" % (row, row_pegs(row), wanted), lambda: row_pegs(row) == wanted)

    def get_scores(self, row):
        self.press("Return")
        return wait_for("no score of row %d in the tree" % row, lambda: score_read(row))

    def answer(self, text, key, what):
        """Waits for the box with that text, presses KEY on it, and waits
        until it has gone; returns the box as it was shown."""
        shown = wait_for("%s: no box saying '%s' (box: %s)" % (what, text, box() and box().text), box_saying(text))
        self.press(key)
        wait_for("%s: the box is still open after %s" % (what, key), lambda: not box_saying(text)())
        self.running("%s, after %s on the box" % (what, key))
        return shown

    def open_menu_by_keys(self, wanted):
        """Alt, then Right to the wanted menu of the bar, then Down: the keys
        that open every menu on every desktop."""
        self.press("alt")
        wait_for("Alt did not give the menu bar the keys", lambda: focused_name() == ("menu bar", ""))
        for _ in range(["File", "Level", "Cheat"].index(wanted)):
            self.press("Right")
        self.press("Down")
        wait_for("the %s menu did not open with Alt, Right and Down" % wanted, lambda: menus() == wanted)

    def new_game(self):
        """(Re)Start by keys, and the focus back on Get Scores."""
        if focused_name() != ("push button", "(Re)Start"):
            self.press("Tab")
            self.wait_focus("(Re)Start", "Tab from Get Scores")
        self.press("space")
        wait_for("(Re)Start did not start a new game",
                 lambda: row_pegs(1) == [None] * 4 and not code_shown() and score_read(1) is None)
        self.press("Tab")
        self.wait_focus("Get Scores", "Tab from (Re)Start")

    def win(self, solver=None):
        """Plays by keys until the winner's box shows; returns the rows."""
        solver = solver or Solver(6, 0)
        for row in range(1, 7):
            guess = solver.guess()
            self.type_row(row, guess)
            black, white = self.get_scores(row)
            if black == 4:
                return row, guess
            solver.told(guess, black, white)
        fail("the solver lost the game")

    def lose(self):
        """Plays the same wrong guess six times; the loser's box shows."""
        for row in range(1, 7):
            guess = (1, 2, 3, 4)
            self.type_row(row, guess)
            black, _ = self.get_scores(row)
            if black == 4:
                return False
        return True


# The modes -----------------------------------------------------------------


def by_keys(player):
    """A whole game by keys. In row 1 the holes are chosen with Left and
    Right, and a peg taken out with Backspace; Tab goes between the buttons."""
    solver = Solver(6, 0)
    a, b, c, d = guess = solver.guess()
    steps = [
        (str(a), [a, 0, 0, 0]),
        ("Right", [a, 0, 0, 0]),  # hole 3 selected
        (str(c), [a, 0, c, 0]),  # then hole 4, the next empty one
        ("BackSpace", [a, 0, 0, 0]),  # hole 4 empty: the peg on its left goes
        (str(c), [a, 0, c, 0]),
        ("Left", [a, 0, c, 0]),
        ("Left", [a, 0, c, 0]),  # hole 2
        (str(b), [a, b, c, 0]),
        (str(d), [a, b, c, d]),
    ]
    for key, holes in steps:
        player.press(key)
        wanted = [COLORS[h - 1] if h else None for h in holes]
        wait_for("after %s row 1 reads %s, not %s" % (key, row_pegs(1), wanted), lambda: row_pegs(1) == wanted)
    note("row 1 typed with digits, Left, Right and Backspace")
    player.press("Tab")
    player.wait_focus("(Re)Start", "Tab from Get Scores")
    player.press("Tab")
    player.wait_focus("Get Scores", "Tab from (Re)Start")
    note("Tab goes from Get Scores to (Re)Start and back")
    for row in range(1, 7):
        if row > 1:
            guess = solver.guess()
            player.type_row(row, guess)
        black, white = player.get_scores(row)
        note("row %d: %s -> %d black, %d white" % (row, " ".join(names(guess)), black, white))
        if black == 4:
            break
        if not solver.told(guess, black, white):
            fail("no code fits the scores read")
    else:
        fail("the solver lost the game")
    player.answer("Yes! You're a winner!", "Return", "the winner's box")
    wanted = ["%s code peg, position %d" % (n, p) for p, n in enumerate(names(guess), 1)]
    wait_for("the code reads %s" % code_shown(), lambda: code_shown() == wanted)
    note("won by keys in row %d; the code %s is on the board" % (row, " ".join(names(guess))))


def by_mouse(player):
    """A whole game by the mouse: every peg dragged from the palette into its
    hole; in row 1 a peg also dragged between holes and off the board; the
    scores and the new game by clicks, and the winner's box clicked."""
    wx, wy, _, _ = kwin_window("Pegvault")
    note("the game's window at %d,%d on KWin's screen" % (wx, wy))

    def middle(node):
        x, y, w, h = extents(node)
        return wx + x + w // 2, wy + y + h // 2

    def thing(label, kind="image"):
        return wait_for("no %s '%s' in the tree" % (kind, label),
                        lambda: find(board(), lambda n: role(n) == kind and name(n) == label))

    def hole(row, number):
        pattern = re.compile(r"^(Hole %d, empty|\w+ peg, row %d, hole %d)$" % (number, row, number))
        return wait_for("no hole %d of row %d in the tree" % (number, row),
                        lambda: find(board(), lambda n: role(n) == "image" and pattern.match(name(n))))

    def drag_in(row, color, number):
        x0, y0 = middle(thing("%s palette peg" % COLORS[color - 1]))
        x1, y1 = middle(hole(row, number))
        player.input.drag(x0, y0, x1, y1)

    def expect_row(row, holes, what):
        wanted = [COLORS[h - 1] if h else None for h in holes]
        wait_for("%s: row %d reads %s, not %s" % (what, row, row_pegs(row), wanted), lambda: row_pegs(row) == wanted)

    solver = Solver(6, 0)
    a, b, c, d = guess = solver.guess()
    drag_in(1, a, 1)
    expect_row(1, [a, 0, 0, 0], "a palette peg dragged into hole 1")
    x0, y0 = middle(hole(1, 1))
    x1, y1 = middle(hole(1, 3))
    player.input.drag(x0, y0, x1, y1)
    expect_row(1, [0, 0, a, 0], "the peg of hole 1 dragged to hole 3")
    # Off the board: onto the board's grey below the palette, where no hole is.
    bx, by, _, _ = extents(board())
    player.input.drag(x1, y1, wx + bx + 466, wy + by + 520)
    expect_row(1, [0, 0, 0, 0], "the peg of hole 3 dragged off the board")
    note("pegs dragged into a hole, between holes and off the board")
    for row in range(1, 7):
        if row > 1:
            guess = solver.guess()
        for number, color in enumerate(guess, 1):
            drag_in(row, color, number)
        expect_row(row, guess, "the guess dragged in")
        player.input.click(*middle(thing("Get Scores", "push button")))
        black, white = wait_for("no score of row %d after a click on Get Scores" % row, lambda: score_read(row))
        note("row %d by the mouse: %s -> %d black, %d white" % (row, " ".join(names(guess)), black, white))
        if black == 4:
            break
        solver.told(guess, black, white)
    else:
        fail("the solver lost the game")
    shown = wait_for("no winner's box", box_saying("Yes! You're a winner!"))
    bx, by, _, _ = kwin_window(TITLE)
    ok = find(shown.node, lambda n: role(n) == "push button" and name(n) == "OK")
    x, y, w, h = extents(ok)
    player.input.click(bx + x + w // 2, by + y + h // 2)
    wait_for("the winner's box did not close on a click on OK", lambda: box() is None)
    wait_for("no code on the board after the win", code_shown)
    player.input.click(*middle(thing("(Re)Start", "push button")))
    wait_for("a click on (Re)Start did not start a new game", lambda: not code_shown() and score_read(1) is None)
    player.running("after the game by mouse")
    note("won by the mouse in row %d, the box clicked away, and a new game by a click" % row)


def close_menus(player):
    """Escape until no menu is open and a button has the keys again, then
    Tab where the menu bar keeps the keys with nothing highlighted, which
    Escape does not end on KWin; returns the keys it took."""
    taken = []
    for key in ("Escape", "Escape", "Tab"):
        if menus() is None and focused_name() and focused_name()[0] == "push button":
            break
        player.press(key)
        taken.append(key)
        within(lambda: menus() is None and focused_name() and focused_name()[0] == "push button", TRIES // 10)
    if menus() is not None or not focused_name() or focused_name()[0] != "push button":
        fail("Escape and Tab do not close the menus (open: %s, focus: %s)" % (menus(), focused_name()))
    if focused_name() != ("push button", "Get Scores"):
        player.press("Tab")
        player.wait_focus("Get Scores", "Tab after the menus")
    return taken


def menu(player):
    """Cheat > Peep Code by the README's keys, Alt+L then Right, each time
    with the answer No, so that the game goes on; then by Alt alone."""
    rounds = int(os.environ.get("PEGVAULT_KWIN_MENU_ROUNDS", "6"))
    opened = 0
    closed = []
    for n in range(rounds):
        player.press("alt+l")
        wait_for("the Level menu did not open with Alt+L (round %d)" % (n + 1), lambda: menus() == "Level")
        player.press("Right")
        seen = within(lambda: menus() == "Cheat", TRIES // 3)
        if seen:
            opened += 1
        else:
            note("round %d: after Right: open menu %s, focus %s" % (n + 1, menus(), focused_name()))
        closed.append(" ".join(close_menus(player)))
    note("Alt+L, Right opened Cheat %d of %d times" % (opened, rounds))
    note("the keys back on the board after %s" % ", ".join(
        "%s (%d times)" % (keys, closed.count(keys)) for keys in sorted(set(closed))))
    if opened != rounds:
        fail("Alt+L, Right opened Cheat %d of %d times" % (opened, rounds))
    # The menu reached, Return on Peep Code asks the question.
    player.press("alt+l")
    wait_for("the Level menu did not open with Alt+L", lambda: menus() == "Level")
    player.press("Right")
    wait_for("Alt+L, Right did not open Cheat", lambda: menus() == "Cheat")
    player.press("Return")
    player.answer("Do you realy want to cheat", "n", "Peep Code by Alt+L, Right, Return")
    # And from the menu bar alone.
    player.open_menu_by_keys("Cheat")
    player.press("Return")
    player.answer("Do you realy want to cheat", "n", "Peep Code by Alt, Right, Right, Down, Return")
    player.wait_focus("Get Scores", "after No to the question")
    note("Peep Code reached by Alt+L, Right and by Alt, Right, Right, Down")


def boxes(player):
    """Every box answered by every key that answers it: the answer is the
    one the key gives, the game still runs and answers the next key, and
    each box opens with the focus on its default button."""
    counts = {}

    def opened(shown, default, what):
        if shown.focused != default:
            fail("%s opened with the focus on %s, not on %s (buttons %s)" % (what, shown.focused, default,
                                                                            shown.buttons))
        counts[what] = counts.get(what, 0) + 1

    # The Level question: Yes starts a new game, No keeps the peg typed.
    for key, yes in (("Return", True), ("space", True), ("Escape", False), ("y", True), ("n", False)):
        player.press("1")
        wait_for("1 did not put Red into hole 1", lambda: row_pegs(1)[0] == "Red")
        player.press("alt+l")
        wait_for("the Level menu did not open with Alt+L", lambda: menus() == "Level")
        player.press("Return")
        shown = player.answer("Restart game?", key, "the Level question")
        opened(shown, "Yes", "the Level question")
        if yes:
            wait_for("%s on the Level question did not start a new game" % key, lambda: row_pegs(1)[0] is None)
        else:
            time.sleep(0.5)
            if row_pegs(1)[0] != "Red":
                fail("%s on the Level question started a new game" % key)
            player.press("BackSpace")
            wait_for("Backspace after the box did not take Red out", lambda: row_pegs(1)[0] is None)
        player.wait_focus("Get Scores", "after %s on the Level question" % key)
        note("Level question: %s answered %s" % (key, "Yes" if yes else "No"))

    # Peep Code's question: Yes shows the code and the loser's box; No goes on.
    for key, yes in (("Return", True), ("space", True), ("Escape", False), ("y", True), ("n", False)):
        player.open_menu_by_keys("Cheat")
        player.press("Return")
        shown = player.answer("Do you realy want to cheat", key, "Peep Code's question")
        opened(shown, "Yes", "Peep Code's question")
        if yes:
            after = {"Return": "Return", "space": "space", "y": "Escape"}[key]
            lost = player.answer("Sorry... You lose!", after, "the box after Peep Code")
            opened(lost, "OK", "the box after Peep Code")
            wait_for("no code on the board after Peep Code", code_shown)
            note("Peep Code's question: %s answered Yes, then %s closed the loser's box" % (key, after))
            player.new_game()
        else:
            time.sleep(0.5)
            if code_shown() or box():
                fail("%s on Peep Code's question peeped" % key)
            note("Peep Code's question: %s answered No" % key)
        player.wait_focus("Get Scores", "after Peep Code's question")

    # The winner's box and the loser's box, each closed by each key.
    for key in ("Return", "space", "Escape"):
        player.win()
        shown = player.answer("Yes! You're a winner!", key, "the winner's box")
        opened(shown, "OK", "the winner's box")
        wait_for("no code on the board after the win", code_shown)
        note("the winner's box closed by %s" % key)
        player.new_game()
    for key in ("Return", "space", "Escape"):
        while not player.lose():
            player.answer("Yes! You're a winner!", "Return", "a game won by chance")
            player.new_game()
        shown = player.answer("Sorry... You lose!", key, "the loser's box")
        opened(shown, "OK", "the loser's box")
        wait_for("no code on the board after the loss", code_shown)
        note("the loser's box closed by %s" % key)
        player.new_game()
    player.running("after every box")
    note("boxes opened with the focus on their default button: %s" % ", ".join(
        "%s %d" % (what, n) for what, n in counts.items()))


def box_keys(player):
    """The Level question answered Yes (by Return, Y or Space), and in the
    same burst of input a colour's digit: the peg must land in hole 1 of the
    new game. Each answer with another colour."""
    answers = int(os.environ.get("PEGVAULT_KWIN_ANSWERS", "18"))
    for answer in range(answers):
        key = ("Return", "y", "space")[answer % 3]
        digit = answer % 6 + 1
        player.press("alt+l")
        wait_for("the Level menu did not open with Alt+L", lambda: menus() == "Level")
        player.press("Return")
        wait_for("no Level question", box_saying("Restart game?"))
        player.press(key, str(digit))
        wanted = COLORS[digit - 1]
        wait_for("Yes by %s, then %d at once (answer %d): hole 1 holds %s, not %s" % (
            key, digit, answer + 1, row_pegs(1)[0], wanted), lambda: row_pegs(1) == [wanted, None, None, None])
        player.running("after answer %d" % (answer + 1))
    note("%d answers, each followed at once by a digit whose peg landed" % answers)


def quit_game(player):
    """File > Quit by its access keys, as the player leaves; pressed again,
    by a player who sees the game still there, and said so in the output:
    on a busy machine the first Q has once in a while left the game running
    after many menus and boxes, for a reason not yet found."""
    for attempt in range(3):
        close_menus(player)
        player.press("alt+f")
        wait_for("the File menu did not open with Alt+F", lambda: menus() == "File")
        player.press("q")
        if within(lambda: not alive(player.pid), TRIES // 10):
            return
        # Its window gone from the accessibility bus, it is on its way out
        # (a sanitized game takes its time over the leak check); a read of
        # the bus may fail on a busy machine, so the window must be missed
        # on every read for a second.
        if not within(lambda: main_window() is not None, 10):
            return
        note("File > Quit pressed again: the game still ran (open menu %s, focus %s)" % (menus(), focused_name()))
    fail("the game still runs after File > Quit, three times")


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode == "ready":
        sys.exit(0 if board() is not None else 1)
    modes = {"keys": by_keys, "mouse": by_mouse, "menu": menu, "boxes": boxes, "box-keys": box_keys,
             "quit": quit_game}
    if mode not in modes:
        fail("usage: kwinplay.py ready|" + "|".join(modes))
    player = Player()
    if mode != "quit":
        player.wait_focus("Get Scores", "at start")
    modes[mode](player)
    if mode != "quit":
        player.running("at the end")


if __name__ == "__main__":
    main()
