#!/usr/bin/python3
"""What orcaheard.py takes from Orca's debug log, on lines as Orca 43 and
Orca 48 write them."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcaheard import SpeechLog  # noqa: E402

ORCA_48_VOICE = "{'established': False, 'family': {'name': None, 'gender': None, 'lang': None}}"
STAMP = "11:24:30.532621 - "
INDENT = " " * 18

# (what the log holds, what was heard, how many times nothing was spoken)
CASES = [
    ("Orca 43", [STAMP + "SPEECH OUTPUT: 'Get Scores push button.'{'established': False}"], ["Get Scores push button."], 0),
    ("Orca 48", [STAMP + "SPEECH OUTPUT: 'Get Scores button.' " + ORCA_48_VOICE], ["Get Scores button."], 0),
    ("key echo", [STAMP + "SPEECH OUTPUT: '1 ' {'established': False}"], ["1"], 0),
    ("another voice", [STAMP + "SPEECH OUTPUT: 'Row 1' voice=uppercase{'average-pitch': 7.0}"], ["Row 1"], 0),
    ("an apostrophe", [STAMP + "SPEECH OUTPUT: 'Yes! You're a winner!' " + ORCA_48_VOICE], ["Yes! You're a winner!"], 0),
    (
        "a long one over indented lines",
        [
            STAMP + "SPEECH OUTPUT: 'Sorry... You lose!",
            INDENT + "Click OK to watch the code'{'established': False}",
            STAMP + "SPEECH DISPATCHER: Speaking 'Sorry' as string",
            INDENT + "ORCA rate 5.0, pitch 5.0",
        ],
        ["Sorry... You lose! Click OK to watch the code"],
        0,
    ),
    (
        "Orca 43 handed an object",
        [STAMP + "SPEECH: bad content sent to speak(): '[push button | Get Scores]'"],
        [],
        1,
    ),
    ("Orca 48 handed an object", [STAMP + "SPEECH: Bad content sent to speak():[push button | Get Scores]"], [], 1),
    ("what Orca only logs", [STAMP + "SPEECH: Speak 'Row 1' acss: None", STAMP + "SPEECH GENERATOR: Results:"], [], 0),
]


class SpeechLogTest(unittest.TestCase):
    def log(self, lines):
        handle, path = tempfile.mkstemp(suffix=".debug")
        self.addCleanup(os.remove, path)
        with os.fdopen(handle, "w") as log:
            log.write("".join(line + "\n" for line in lines))
        return path

    def test_each_kind_of_line(self):
        for what, lines, heard, unspoken in CASES:
            with self.subTest(what):
                log = SpeechLog(self.log(lines))
                self.assertEqual(log.heard(), heard)
                self.assertEqual(log.unspoken, unspoken)

    def test_log_read_while_it_grows(self):
        path = self.log([STAMP + "SPEECH OUTPUT: 'Row 1, hole 1, empty'{}"])
        log = SpeechLog(path)
        self.assertEqual(log.heard(), ["Row 1, hole 1, empty"])
        with open(path, "a") as more:
            more.write(STAMP + "SPEECH OUTPUT: 'Row 1, hole 1, empty'{}\n" + STAMP + "SPEECH OUTPUT: 'Row")
        # The same words twice are two utterances; half a line is not one yet.
        self.assertEqual(log.heard(), ["Row 1, hole 1, empty"] * 2)
        with open(path, "a") as more:
            more.write(" 1, hole 2, empty'{}\n")
        self.assertEqual(log.heard(), ["Row 1, hole 1, empty"] * 2 + ["Row 1, hole 2, empty"])


if __name__ == "__main__":
    unittest.main()
