"""The test's end of the input client's pipe (mutterinput.py, started by
mutter.sh): one command written to MUTTER_INPUT, and its answer waited for
in MUTTER_INPUT_OUT, so that a command returns only once mutter has taken
its events.
"""

import os
import re
import time

TRIES = int(os.environ.get("PEGVAULT_E2E_TRIES", "300"))  # tenths of a second
ANSWER = re.compile(r"^(done|error) ")


class Refused(Exception):
    """The input client did not take a command, or said it could not."""


def answers():
    with open(os.environ["MUTTER_INPUT_OUT"]) as lines:
        return [line for line in lines if ANSWER.match(line)]


def send(command):
    before = len(answers())
    with open(os.environ["MUTTER_INPUT"], "w") as pipe:
        pipe.write(command + "\n")
    for _ in range(TRIES):
        now = answers()
        if len(now) > before:
            if not now[-1].startswith("done"):
                raise Refused("the input client: " + now[-1].strip())
            return
        time.sleep(0.1)
    raise Refused("the input client did not take '%s'" % command)
