#!/usr/bin/python3
"""Keys and pointer for a game on mutter, sent through mutter's own
remote-desktop interface, as a remote-desktop client or a person at the
machine would give them.

One remote-desktop session is kept for the whole run: when a headless
mutter's only virtual keyboard goes away, the focused window goes inactive.
A screen-cast session bound to it records the monitor, which is what lets
the pointer be put at a place of the screen (absolute motion is given in
the recorded stream's coordinates, here the monitor's pixels).

Commands, one a line on standard input; each is answered on standard output
with "done N" (N counts the commands) once mutter has taken all its events,
or with "error N: TEXT":
  key NAME...      each NAME pressed and released in turn; NAME is a key
                   (a, 1, Return, Left, ...) or keys held together (alt+l,
                   shift+Tab)
  press NAME       one key pressed and held, as a hand holds a modifier
  release NAME     and let go
  move X Y         the pointer to screen pixel X, Y
  down BUTTON      a button pressed (left, right, middle)
  up BUTTON        and released
  shot FILE        a picture of the monitor into FILE (PNG), as the stream
                   shows it
  renew            new sessions in place of those mutter ended: mutter ends
                   every remote-desktop session when a monitor goes
  quit             ends the sessions and this program

Usage: mutterinput.py MONITOR  (the connector of the monitor to record, as
org.gnome.Mutter.DisplayConfig names it; DBUS_SESSION_BUS_ADDRESS must be
that of mutter's session bus). It prints "ready STREAM" once the sessions
run.
"""

import sys
import time

import gi
from gi.repository import Gio, GLib

RD_NAME = "org.gnome.Mutter.RemoteDesktop"
SC_NAME = "org.gnome.Mutter.ScreenCast"

# X keysyms of the keys the tests use; a single letter or digit is its own.
KEYSYMS = {
    "Return": 0xFF0D,
    "KP_Enter": 0xFF8D,
    "space": 0x20,
    "Escape": 0xFF1B,
    "Tab": 0xFF09,
    "BackSpace": 0xFF08,
    "Delete": 0xFFFF,
    "Left": 0xFF51,
    "Up": 0xFF52,
    "Right": 0xFF53,
    "Down": 0xFF54,
    "Home": 0xFF50,
    "End": 0xFF57,
    "shift": 0xFFE1,
    "Shift_L": 0xFFE1,
    "ctrl": 0xFFE3,
    "alt": 0xFFE9,
    "super": 0xFFEB,
    "Super_L": 0xFFEB,
    "Alt_L": 0xFFE9,
}
# evdev codes of the buttons.
BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}
# A moment between one key's press and its release, and between keys, as
# fast fingers give them; mutter takes each event in order whatever the gap.
KEY_GAP = 0.02

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    result = bus.call_sync(
        name, path, interface, method, args, GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000, None
    )
    return result.unpack() if result is not None else ()


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    if len(name) == 1 and 0x20 < ord(name) < 0x7F:
        return ord(name.lower()) if name.isalpha() else ord(name)
    raise ValueError("no such key '%s'" % name)


def wait_for_mutter():
    """mutter opens its Wayland socket a little before its D-Bus names."""
    for _ in range(300):
        (owned,) = call(
            "org.freedesktop.DBus",
            "/org/freedesktop/DBus",
            "org.freedesktop.DBus",
            "NameHasOwner",
            GLib.Variant("(s)", (SC_NAME,)),
            "(b)",
        )
        if owned:
            return
        time.sleep(0.1)
    raise RuntimeError("mutter's screen-cast interface is not on the bus")


class Input:
    def __init__(self, monitor):
        wait_for_mutter()
        (self.rd,) = call(RD_NAME, "/org/gnome/Mutter/RemoteDesktop", RD_NAME, "CreateSession", None, "(o)")
        session_id = call(
            RD_NAME,
            self.rd,
            "org.freedesktop.DBus.Properties",
            "Get",
            GLib.Variant("(ss)", (RD_NAME + ".Session", "SessionId")),
            "(v)",
        )[0]
        (self.sc,) = call(
            SC_NAME,
            "/org/gnome/Mutter/ScreenCast",
            SC_NAME,
            "CreateSession",
            GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
            "(o)",
        )
        (self.stream,) = call(
            SC_NAME,
            self.sc,
            SC_NAME + ".Session",
            "RecordMonitor",
            GLib.Variant("(sa{sv})", (monitor, {})),
            "(o)",
        )
        self.node = None
        bus.signal_subscribe(
            SC_NAME, SC_NAME + ".Stream", "PipeWireStreamAdded", self.stream, None, 0, self.stream_added, None
        )
        self.session("Start")
        # The stream's PipeWire node is told by a signal, soon after Start.
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 30
        while self.node is None and time.monotonic() < deadline:
            context.iteration(False) or time.sleep(0.01)
        if self.node is None:
            raise RuntimeError("the screen-cast stream was not added to PipeWire")

    def stream_added(self, connection, sender, path, interface, signal, parameters, data):
        (self.node,) = parameters.unpack()

    def session(self, method, signature=None, *args):
        call(RD_NAME, self.rd, RD_NAME + ".Session", method, GLib.Variant(signature, args) if signature else None)

    def key(self, name, pressed):
        self.session("NotifyKeyboardKeysym", "(ub)", keysym(name), pressed)

    def keys(self, names):
        for name in names:
            held = name.split("+") if len(name) > 1 else [name]
            for part in held:
                self.key(part, True)
                time.sleep(KEY_GAP)
            for part in reversed(held):
                self.key(part, False)
            time.sleep(KEY_GAP)

    def move(self, x, y):
        self.session("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def button(self, name, pressed):
        self.session("NotifyPointerButton", "(ib)", BUTTONS[name], pressed)

    def shot(self, path):
        gi.require_version("Gst", "1.0")
        from gi.repository import Gst

        Gst.init(None)
        pipeline = Gst.parse_launch(
            "pipewiresrc path=%d num-buffers=1 ! videoconvert ! pngenc ! filesink location=%s" % (self.node, path)
        )
        pipeline.set_state(Gst.State.PLAYING)
        message = pipeline.get_bus().timed_pop_filtered(
            10 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR
        )
        pipeline.set_state(Gst.State.NULL)
        if message is None or message.type != Gst.MessageType.EOS:
            raise RuntimeError("no picture: %s" % (message.parse_error()[0].message if message else "timed out"))

    def stop(self):
        try:
            self.session("Stop")
        except GLib.Error:
            pass  # mutter has gone first


def main():
    if len(sys.argv) != 2:
        print("usage: mutterinput.py MONITOR", file=sys.stderr)
        sys.exit(2)
    device = Input(sys.argv[1])
    print("ready " + device.stream, flush=True)
    count = 0
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        count += 1
        try:
            if words[0] == "quit":
                break
            if words[0] == "key":
                device.keys(words[1:])
            elif words[0] in ("press", "release") and len(words) == 2:
                device.key(words[1], words[0] == "press")
            elif words[0] == "move" and len(words) == 3:
                device.move(int(words[1]), int(words[2]))
            elif words[0] in ("down", "up") and len(words) == 2:
                device.button(words[1], words[0] == "down")
            elif words[0] == "shot" and len(words) == 2:
                device.shot(words[1])
            elif words[0] == "renew" and len(words) == 1:
                device.stop()
                device = Input(sys.argv[1])
            else:
                raise ValueError("no such command")
        except (ValueError, KeyError, RuntimeError, GLib.Error) as error:
            print("error %d: %s: %s" % (count, line.strip(), error), flush=True)
            continue
        print("done %d" % count, flush=True)
    device.stop()


main()
