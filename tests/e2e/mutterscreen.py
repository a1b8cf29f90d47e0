#!/usr/bin/python3
"""A monitor of mutter's changed as the desktop's display settings change
it, through mutter's own display configuration interface
(org.gnome.Mutter.DisplayConfig): a new scale for one logical monitor, or
every other monitor switched off, applied for the session only (the method
"temporary", which asks nobody to confirm it).

Usage: mutterscreen.py scales CONNECTOR   the scales the monitor's current
                                          mode supports, one a line
       mutterscreen.py scale CONNECTOR S  the monitor's logical monitor set
                                          to scale S; returns once mutter
                                          reports it
       mutterscreen.py only CONNECTOR     every other monitor switched off, as
                                          a laptop's panel goes when its lid
                                          shuts: that monitor alone at the
                                          top-left, at its scale
       mutterscreen.py primary            the primary monitor's connector,
                                          where a new window opens
       mutterscreen.py logical CONNECTOR  "WIDTHxHEIGHT SCALE": the size of
                                          the monitor's logical monitor, in
                                          the logical pixels that windows
                                          are measured in, and its scale
DBUS_SESSION_BUS_ADDRESS must be that of mutter's session bus.
"""

import sys
import time

from gi.repository import Gio, GLib

NAME = "org.gnome.Mutter.DisplayConfig"
PATH = "/org/gnome/Mutter/DisplayConfig"
TEMPORARY = 1

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(method, args=None):
    return bus.call_sync(NAME, PATH, NAME, method, args, None, Gio.DBusCallFlags.NONE, 10000, None).unpack()


def state():
    serial, monitors, logical, properties = call("GetCurrentState")
    return serial, monitors, logical, properties


def current_mode(monitors, connector):
    for spec, modes, _ in monitors:
        if spec[0] == connector:
            for mode in modes:
                if mode[6].get("is-current"):
                    return mode
    raise SystemExit("mutter has no monitor %s with a current mode" % connector)


def logical_of(logical, connector):
    for entry in logical:
        if any(spec[0] == connector for spec in entry[5]):
            return entry
    raise SystemExit("monitor %s is in no logical monitor" % connector)


def logical_size(connector):
    """A window sees its monitor's mode divided by the scale, whichever way
    mutter lays its monitors out."""
    _, monitors, logical, _ = state()
    mode = current_mode(monitors, connector)
    scale = logical_of(logical, connector)[2]
    return "%dx%d %g" % (round(mode[1] / scale), round(mode[2] / scale), scale)


def set_scale(connector, scale):
    serial, monitors, logical, _ = state()
    mode = current_mode(monitors, connector)
    if scale not in mode[5]:
        raise SystemExit("mutter offers the scales %s for %s's mode %s, not %g" % (mode[5], connector, mode[0], scale))
    config = []
    for x, y, old, transform, primary, specs, _ in logical:
        wanted = scale if any(spec[0] == connector for spec in specs) else old
        config.append((x, y, wanted, transform, primary, [(spec[0], current_mode(monitors, spec[0])[0], {}) for spec in specs]))
    call("ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, TEMPORARY, config, {})))
    for _ in range(100):
        if logical_of(state()[2], connector)[2] == scale:
            return
        time.sleep(0.1)
    raise SystemExit("mutter took the configuration but %s is not at scale %g" % (connector, scale))


def only(connector):
    serial, monitors, logical, _ = state()
    scale = logical_of(logical, connector)[2]
    config = [(0, 0, scale, 0, True, [(connector, current_mode(monitors, connector)[0], {})])]
    call("ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, TEMPORARY, config, {})))
    for _ in range(100):
        if len(state()[2]) == 1:
            return
        time.sleep(0.1)
    raise SystemExit("mutter took the configuration but still has %d logical monitors" % len(state()[2]))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "scales":
        _, monitors, _, _ = state()
        print("\n".join("%g" % s for s in current_mode(monitors, sys.argv[2])[5]))
    elif len(sys.argv) == 3 and sys.argv[1] == "logical":
        print(logical_size(sys.argv[2]))
    elif len(sys.argv) == 2 and sys.argv[1] == "primary":
        print(next(entry[5][0][0] for entry in state()[2] if entry[4]))
    elif len(sys.argv) == 3 and sys.argv[1] == "only":
        only(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "scale":
        set_scale(sys.argv[2], float(sys.argv[3]))
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


main()
