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
  place     a peg into hole 1, before the screen changes
  fitted    waits until the window fits its screen anew (SCREEN, WIDTHxHEIGHT
            in logical pixels); writes the board's size in logical pixels,
            WIDTHxHEIGHT, into the file BOARD_SIZE
  goes-on   the game goes on after the screen changed: its window active,
            the peg placed before still in its hole, a key places another
  active    waits until the game's window is active, as mutter makes it once
            it has placed it
  active-now  exits 0 if the window is active now, 1 if not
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
    """The object's role, by number: libatspi names the same role apart from
    one release to the next ("push button" in 2.46, "button" in 2.56)."""
    try:
        return node.getRole()
    except Exception:
        return None


def board():
    """The client area: the object whose children start with row 1."""
    app = game()
    first = re.compile(r"^Row 1(, current row)?$")
    return find(app, lambda n: any(c is not None and first.match(c.name) for c in children(n))) if app else None


def read_board():
    found = []
    for child in children(board()):
        try:
            found.append((child.name, child.getRole()))
        except Exception:
            pass
    return found


def row_pegs(row):
    """The names of the pegs in that row's holes, in the order of the tree."""
    return [n for n, r in read_board() if r == pyatspi.ROLE_IMAGE and re.search(r" peg, row %d, hole \d$" % row, n)]


def pegs_named(row, colors):
    """What the tree reads for the pegs COLORS ({hole: colour}) of a row."""
    return ["%s peg, row %d, hole %d" % (colors[hole], row, hole) for hole in sorted(colors)]


def wait_row(row, colors, what):
    want = pegs_named(row, colors)
    wait_for("%s: row %d reads %s, not %s" % (what, row, row_pegs(row), want), lambda: row_pegs(row) == want)


def score_read(row):
    for name, kind in read_board():
        match = SCORE.match(name)
        if kind == pyatspi.ROLE_LABEL and match and int(match.group(1)) == row:
            return int(match.group(2)), int(match.group(3))
    return None


def code_read():
    return [n for n, r in read_board() if r == pyatspi.ROLE_IMAGE and " code peg, position " in n]


def level_read():
    return [n for n, _ in read_board() if n.startswith("Level: ")]


def focused_button():
    app = game()
    hit = find(app, lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and has_state(n, pyatspi.STATE_FOCUSED)) if app else None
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
    hits = find_all(app, lambda n: role(n) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and has_state(n, pyatspi.STATE_SHOWING)) if app else []
    return hits[0] if hits else None


def box_text(node):
    return " ".join(x.name + " " + (x.description or "") for x in find_all(node, lambda n: True))


def box_buttons(node):
    return [x.name for x in find_all(node, lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON)]


def wait_box(text, what):
    def showing():
        found = box()
        return found if found is not None and text in box_text(found) else None

    return wait_for("%s: no box saying '%s' came" % (what, text), showing)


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
    return wait_for("%s: no score of row %d in the tree" % (what, row), lambda: score_read(row))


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
    wait_box(WON, "the winning row")
    keys("Return")
    wait_no_box("Return on the winner's box")
    code = code_read()
    if code != ["%s code peg, position %d" % (name, p) for p, name in colors.items()]:
        fail("the revealed code reads %s" % code)
    note("won in row %d by keys; the code %s is on the board" % (row, " ".join(colors.values())))


def menu_entry(name):
    """The entry of an open menu, once it shows."""
    return find(game(), lambda n: role(n) == pyatspi.ROLE_MENU_ITEM and n.name == name and has_state(n, pyatspi.STATE_SHOWING))


def open_menu(how, entry, what):
    keys(*how)
    wait_for("%s did not open the menu with '%s' (%s)" % (" ".join(how), entry, what), lambda: menu_entry(entry))


def restart(what):
    """(Re)Start by Tab and Return; Tab then takes the focus back to Get Scores."""
    keys("Tab")
    wait_for("%s: Tab did not take the focus to (Re)Start" % what, lambda: focused_button() == "(Re)Start")
    keys("Return")
    wait_for("%s: (Re)Start left the board as it was" % what, lambda: not code_read() and score_read(1) is None)
    keys("Tab")
    wait_for("%s: Tab did not bring the focus back to Get Scores" % what, lambda: focused_button() == "Get Scores")


# Mouse -----------------------------------------------------------------------


def screen(x, y):
    """Screen pixels of a place given in twips from the board's corner."""
    return int(os.environ["BOARD_X"]) + x // 15, int(os.environ["BOARD_Y"]) + y // 15


def palette(color):
    left, top = {
        "Red": (6600, 4680),
        "Green": (5880, 4080),
        "Blue": (5880, 3480),
        "Yellow": (6600, 4080),
        "Orange": (5880, 4680),
        "Brown": (6600, 3480),
    }[color]
    return screen(left + 225, top + 225)


def hole(position):
    """The middle of a hole of row 1."""
    return screen(1560 + 720 * (position - 1), 7320)


def drag(start, end):
    """The left button down at START, the pointer moved in steps, up at END."""
    send("move %d %d" % start)
    send("down left")
    for step in range(1, 6):
        send("move %d %d" % (start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5))
    send("up left")


def click(place):
    send("move %d %d" % place)
    send("down left")
    send("up left")


# The window's ground below the palette, off the board; and a place of the
# monitor right of the window, in pixels.
OFF_BOARD = (7000, 7800)
OUTSIDE = (900, 300)
GET_SCORES = (5880 + 607, 5640 + 247)
RESTART_BUTTON = (5880 + 607, 2040 + 247)


def part_mouse():
    wait_game()
    drag(palette("Red"), hole(1))
    wait_row(1, {1: "Red"}, "Red dragged from the palette to hole 1")
    drag(palette("Green"), hole(2))
    wait_row(1, {1: "Red", 2: "Green"}, "Green dragged from the palette to hole 2")
    note("pegs dragged from the palette into holes 1 and 2")
    drag(hole(1), hole(3))
    wait_row(1, {2: "Green", 3: "Red"}, "the peg of hole 1 dragged to hole 3")
    note("a peg dragged from hole 1 to hole 3")
    # Let go outside the window: no part of the game takes the drop.
    drag(hole(3), OUTSIDE)
    wait_row(1, {2: "Green", 3: "Red"}, "the peg of hole 3 dropped outside the window")
    drag(hole(3), screen(*OFF_BOARD))
    wait_row(1, {2: "Green"}, "the peg of hole 3 dragged off the board")
    note("a peg dropped outside the window stayed; dragged off the board, it went")
    for color, position in (("Red", 1), ("Blue", 3), ("Yellow", 4)):
        drag(palette(color), hole(position))
    wait_row(1, {1: "Red", 2: "Green", 3: "Blue", 4: "Yellow"}, "the row filled by the mouse")
    click(screen(*GET_SCORES))
    black, white = score_row(1, "Get Scores clicked")
    note("Get Scores clicked: %d black, %d white" % (black, white))
    if black == 4:
        wait_box(WON, "the winning row")
        keys("Return")
        wait_no_box("Return on the winner's box")
    click(screen(*RESTART_BUTTON))
    wait_for("(Re)Start clicked left the board as it was", lambda: score_read(1) is None and not row_pegs(1))
    note("(Re)Start clicked: the board is empty")


# Message boxes, answered -------------------------------------------------------

# What each key answers: the button it presses on a Yes/No question, where
# the focus is on Yes.
YES_NO = [("Return", "Yes"), ("space", "Yes"), ("y", "Yes"), ("Escape", "No"), ("n", "No")]
OK_KEYS = ["Return", "space", "Escape"]


def opened(text, buttons, default, what):
    """Waits for the box; it must have those buttons and the focus on its
    default one."""
    found = wait_box(text, what)
    if sorted(box_buttons(found)) != sorted(buttons):
        fail("%s: the box has the buttons %s" % (what, box_buttons(found)))
    wait_for("%s: the focus is on %s, not on %s" % (what, focused_button(), default), lambda: focused_button() == default)
    return box_kind(found)


def box_kind(found):
    """Whether the box is a window of its own or drawn in the game's."""
    try:
        own = found.parent is not None and role(found.parent) == pyatspi.ROLE_APPLICATION
    except Exception:
        own = False
    return "a window of its own" if own else "drawn in the game's window"


def answer(key, text, what):
    """KEY on the box that says TEXT, which must then go (another box may
    follow it)."""
    keys(key)

    def gone():
        found = box()
        return found is None or text not in box_text(found)

    wait_for("%s, answered by %s: the box is still on show" % (what, key), gone)
    alive("%s, answered by %s" % (what, key))


def still_plays(what):
    """The game takes keys on its board: Green goes into hole 2 and comes out
    again by Backspace; hole 1 holds Red."""
    keys("2")
    wait_row(1, {1: "Red", 2: "Green"}, "%s, then 2" % what)
    keys("BackSpace")
    wait_row(1, {1: "Red"}, "%s, then 2 and Backspace" % what)


def level_question(key, expect):
    what = "the Level question"
    open_menu(["alt+l"], "6 Colors, No Doubles", what)
    keys("Return")
    kind = opened(RESTART, ["Yes", "No"], "Yes", what)
    answer(key, RESTART, what)
    if expect == "Yes":
        wait_for("%s: Yes by %s did not start a new game" % (what, key), lambda: not row_pegs(1))
        keys("1")
        wait_row(1, {1: "Red"}, "the new game, then 1")
    else:
        wait_row(1, {1: "Red"}, "%s: No by %s" % (what, key))
        still_plays("No by " + key)
    note("%s, %s: %s answered %s; the focus was on Yes" % (what, kind, key, expect))


def peep_question(key, expect, lost_key):
    what = "the Peep Code question"
    # The keys the README gives for Cheat.
    open_menu(["alt+l", "Right"], "Peep Code", what)
    keys("Return")
    kind = opened(PEEP, ["Yes", "No"], "Yes", what)
    answer(key, PEEP, what)
    if expect == "No":
        wait_row(1, {1: "Red"}, "%s: No by %s" % (what, key))
        still_plays("No by " + key)
        note("%s, %s: %s answered No; the focus was on Yes" % (what, kind, key))
        return
    lost = "the box after Peep Code's Yes"
    lost_kind = opened(LOST, ["OK"], "OK", lost)
    answer(lost_key, LOST, lost)
    wait_no_box(lost)
    wait_for("%s: no code on the board" % lost, code_read)
    note(
        "%s, %s: %s answered Yes; %s, %s, answered by %s; the focus was on Yes, then OK"
        % (what, kind, key, lost, lost_kind, lost_key)
    )
    restart("after Peep Code")
    keys("1")
    wait_row(1, {1: "Red"}, "the new game, then 1")


def win(key):
    what = "the winner's box"
    solver = Solver(6, 0)
    for row in range(1, 7):
        guess = solver.guess()
        keys(*[str(x) for x in guess])
        wait_row(row, dict(enumerate(names(guess), 1)), "a guess")
        keys("Return")
        black, white = score_row(row, "a guess")
        if black == 4:
            break
        if not solver.told(guess, black, white):
            fail("no code fits the scores read")
    else:
        fail("the solver lost the game")
    kind = opened(WON, ["OK"], "OK", what)
    answer(key, WON, what)
    wait_for("%s: no code on the board" % what, code_read)
    note("%s after row %d, %s: answered by %s; the focus was on OK" % (what, row, kind, key))
    restart("after a won game")


def lose(key):
    what = "the loser's box"
    # Red four times is no code of a game without doubles.
    for row in range(1, 7):
        keys("1", "1", "1", "1")
        wait_row(row, {1: "Red", 2: "Red", 3: "Red", 4: "Red"}, "four Reds")
        keys("Return")
        score_row(row, "four Reds")
    kind = opened(LOST, ["OK"], "OK", what)
    answer(key, LOST, what)
    wait_for("%s: no code on the board" % what, code_read)
    note("%s after row 6, %s: answered by %s; the focus was on OK" % (what, kind, key))
    restart("after a lost game")


def part_boxes():
    wait_game()
    keys("1")
    wait_row(1, {1: "Red"}, "1")
    for key, expect in YES_NO:
        level_question(key, expect)
    lost_keys = iter(OK_KEYS)
    for key, expect in YES_NO:
        peep_question(key, expect, next(lost_keys) if expect == "Yes" else None)
    keys("BackSpace")
    wait_for("Backspace left Red in hole 1", lambda: not row_pegs(1))
    for key in OK_KEYS:
        win(key)
    for key in OK_KEYS:
        lose(key)
    note("every box answered by each of its keys; the game ran on")


# Keys after a box ----------------------------------------------------------------

# How each answer is given, and what it answers; a No always follows a Yes.
AFTER_BOX = [("Return", "Yes"), ("Escape", "No"), ("y", "Yes"), ("n", "No"), ("space", "Yes"), ("Escape", "No")]
AFTER_BOX_ROUNDS = 4


def part_boxkeys():
    wait_game()
    answers = 0
    first = None
    for _ in range(AFTER_BOX_ROUNDS):
        for key, expect in AFTER_BOX:
            digit = answers % 6 + 1
            color = COLORS[digit - 1]
            what = "%s on the Level question, then %d at once (answer %d)" % (key, digit, answers + 1)
            open_menu(["alt+l"], "6 Colors, No Doubles", what)
            keys("Return")
            wait_box(RESTART, what)
            # One command: the answer and the digit go 20 ms apart.
            keys(key, str(digit))
            if expect == "Yes":
                wait_row(1, {1: color}, what)
                first = color
            else:
                wait_row(1, {1: first, 2: color}, what)
            wait_no_box(what)
            answers += 1
    alive("the keys after the boxes")
    note("%d answers, each followed at once by a digit whose peg landed" % answers)


# The screen changing under the game -------------------------------------------

# The client area as designed, in logical pixels.
DESIGN = (500, 535)


def size_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return box.width, box.height
    except Exception:
        return None


def main_frame():
    return find(game(), lambda n: role(n) == pyatspi.ROLE_FRAME and n.name == "Pegvault")


def part_place():
    wait_game()
    keys("1")
    wait_row(1, {1: "Red"}, "1, before the screen changes")
    note("Red in hole 1; the board is %s, the window %s" % (size_of(board()), size_of(main_frame())))


def fits(screen):
    """The board drawn whole in its proportions, the window within the
    screen, and at its design wherever the screen has room for that."""
    frame, client = size_of(main_frame()), size_of(board())
    if frame is None or client is None:
        return None
    if frame[0] > screen[0] or frame[1] > screen[1]:
        return None
    if client[0] > DESIGN[0] or abs(client[0] * DESIGN[1] - client[1] * DESIGN[0]) > DESIGN[0]:
        return None
    # Room to spare for the design, with the menu bar and a frame as high.
    spare = frame[1] - client[1]
    if client != DESIGN and DESIGN[0] <= screen[0] and DESIGN[1] + 3 * spare <= screen[1]:
        return None
    return frame, client


def part_fitted():
    screen = tuple(int(n) for n in os.environ["SCREEN"].split("x"))
    wait_game()
    frame, client = wait_for(
        "the window is %s with a board of %s: not fitted to a screen of %dx%d"
        % (size_of(main_frame()), size_of(board()), screen[0], screen[1]),
        lambda: fits(screen),
    )
    note("on a screen of %dx%d: the window is %dx%d, the board %dx%d" % (screen + frame + client))
    with open(os.environ["BOARD_SIZE"], "w") as out:
        out.write("%dx%d\n" % client)


def part_goes_on():
    """After the screen changed: the window active, the peg placed before in
    its hole, and keys place and take out another."""
    part_active()
    wait_row(1, {1: "Red"}, "the peg placed before the screen changed")
    keys("2")
    wait_row(1, {1: "Red", 2: "Green"}, "2, after the screen changed")
    keys("BackSpace")
    wait_row(1, {1: "Red"}, "Backspace, after the screen changed")
    alive("the screen changed")
    note("Red still in hole 1; 2 placed Green in hole 2 and Backspace took it out")


def part_active():
    """mutter activates the window once it has placed it."""
    wait_for(
        "the game's window did not become active",
        lambda: find(game(), lambda n: role(n) == pyatspi.ROLE_FRAME and has_state(n, pyatspi.STATE_ACTIVE)),
    )


def part_quit():
    wait_game()
    keys("alt+f")
    wait_for(
        "File did not open with Alt+F",
        lambda: find(game(), lambda n: role(n) == pyatspi.ROLE_MENU_ITEM and n.name == "Quit" and has_state(n, pyatspi.STATE_SHOWING)),
    )
    keys("q")


def part_active_now():
    """Whether the window is active now, without waiting."""
    if not find(game(), lambda n: role(n) == pyatspi.ROLE_FRAME and has_state(n, pyatspi.STATE_ACTIVE)):
        sys.exit(1)


PARTS = {"active-now": part_active_now, "place": part_place, "fitted": part_fitted, "goes-on": part_goes_on, "active": part_active, "keys": part_keys, "mouse": part_mouse, "boxes": part_boxes, "boxkeys": part_boxkeys, "quit": part_quit}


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
