#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca with two changes for a test run.

- Its --debug-file is written line by line, so that what Orca speaks can be
  followed while the game is played (Orca buffers the file otherwise).
- It does not look for other Orcas of the same user: the end-to-end tests run
  several at once, each on its own display and buses, all as one user.

Usage: orcalaunch.py ORCA_ARGUMENTS...  (as for /usr/bin/orca)
"""

import builtins
import sys

ORCA = "/usr/bin/orca"
DEBUG_FILE = "--debug-file="

debug_files = {arg[len(DEBUG_FILE) :] for arg in sys.argv[1:] if arg.startswith(DEBUG_FILE)}
original_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if str(file) in debug_files and "b" not in mode:
        kwargs["buffering"] = 1
        args = ()
    return original_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = [ORCA] + sys.argv[1:]
with original_open(ORCA, encoding="utf-8") as source:
    code = compile(source.read(), ORCA, "exec")
launcher = {"__name__": "orca_launcher", "__file__": ORCA}
exec(code, launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
