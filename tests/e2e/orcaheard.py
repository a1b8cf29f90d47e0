#!/usr/bin/python3
"""What Orca spoke, read from its debug log.

Each utterance is a line "SPEECH OUTPUT: 'text'", perhaps followed by the
voice it was spoken in; a long one goes on over indented lines. "SPEECH: bad
content sent to speak()" means Orca was handed something that is not text:
nothing was spoken then.

Usage: orcaheard.py ORCA_DEBUG_LOG  (prints each utterance on a line)
"""

import re
import sys

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$", re.DOTALL)
SPOKEN_START = "SPEECH OUTPUT: '"
# "bad content" in Orca 43, "Bad content" in Orca 48.
BAD_CONTENT = "ad content sent to speak()"
# Orca goes on with a long entry on lines indented past its time stamp.
CONTINUED = re.compile(r"^ {4,}\S")


class SpeechLog:
    """Follows a growing debug log; heard() is every utterance so far."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = ""
        self.entry = None
        self.spoken = []
        self.unspoken = 0

    def read(self):
        """Reads what was added; true if anything was."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                data = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return False
        if not data:
            return False
        lines = (self.rest + data).split("\n")
        self.rest = lines.pop()
        for line in lines:
            self._line(line)
        return True

    def flush(self):
        """Takes in an entry still open at the end of the log."""
        if self.rest:
            self._line(self.rest)
            self.rest = ""
        self._close()

    def _line(self, line):
        if self.entry is not None and CONTINUED.match(line):
            self.entry += " " + line.strip()
            return
        self._close()
        if SPOKEN_START in line:
            self.entry = line[line.index(SPOKEN_START) :]
        elif BAD_CONTENT in line:
            self.unspoken += 1

    def _close(self):
        if self.entry is not None:
            self.spoken.append(utterance(self.entry))
            self.entry = None

    def heard(self):
        """Every utterance so far; the last entry counts even if it may still go on."""
        self.read()
        return self.spoken + ([utterance(self.entry)] if self.entry is not None else [])


def utterance(entry):
    """The text of one "SPEECH OUTPUT" entry, its lines joined."""
    match = SPOKEN.match(entry)
    text = match.group(1) if match else entry[len(SPOKEN_START) :]
    return " ".join(text.split())


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    log = SpeechLog(sys.argv[1])
    log.read()
    log.flush()
    for text in log.spoken:
        print("  " + text)
    if log.unspoken:
        print("  (and %d times not spoken: bad content sent to speak())" % log.unspoken)
    return 0


if __name__ == "__main__":
    sys.exit(main())
