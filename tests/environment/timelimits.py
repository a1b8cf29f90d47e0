"""Every test of the build carries a time limit of its own, fitted to it,
so that a test that hangs fails at its own limit, not at ctest's default.

Usage: timelimits.py CTEST BUILD_DIR
"""

import json
import subprocess
import sys

def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    ctest, build = sys.argv[1:]
    listing = subprocess.run(
        [ctest, "--test-dir", build, "--show-only=json-v1"],
        capture_output=True, text=True, check=True, timeout=50)
    tests = json.loads(listing.stdout)["tests"]
    unbounded = []
    for test in tests:
        limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
        if not limits or float(limits[0]) <= 0:
            unbounded.append(test["name"])
    if not tests:
        print("ctest lists no tests", file=sys.stderr)
        return 1
    if unbounded:
        print(f"{len(unbounded)} tests have no time limit of their own (TIMEOUT):", file=sys.stderr)
        for name in unbounded[:20]:
            print("  " + name, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
