#!/usr/bin/env python3
"""Peg pictures read from a screenshot, as each colour vision sees them.

Usage:
  pegsseen.py shows SHOT PICTURES NAME X Y [NAME X Y ...]
      Each 31 x 31 square at screen pixel (X, Y) must be, pixel for pixel,
      PICTURES/NAME.ppm; NAME "any" takes whichever picture it is and prints
      the names found, one line.
  pegsseen.py apart SHOT SIMULATED NAME X Y [NAME X Y ...]
      The squares, seen through each vision, must differ pairwise by a
      CIEDE2000 of 20 or more at a dozen or more pixels. Prints, per vision,
      the least pair's difference at its twelfth most different pixel; writes
      the whole screenshot as each vision sees it to SIMULATED-VISION.ppm.

Dichromacies are simulated as Machado, Oliveira and Fernandes (2009) do at
severity 1.0, in linear RGB; achromatopsia as the luminance alone.
"""

import math
import subprocess
import sys

SIDE = 31
APART_DIFFERENCE = 20.0
APART_PIXELS = 12

VISIONS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
    "achromatopsia": ((0.2126, 0.7152, 0.0722),) * 3,
}


def read_ppm(data):
    """(width, height, bytes) of a binary PPM with a maximum of 255."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def load(path):
    """The image as (width, height, bytes), through ImageMagick for a PNG."""
    if path.endswith(".ppm"):
        with open(path, "rb") as f:
            return read_ppm(f.read())
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return read_ppm(ppm)


def square(image, left, top):
    width, height, pixels = image
    if left < 0 or top < 0 or left + SIDE > width or top + SIDE > height:
        raise ValueError(f"the square at {left},{top} leaves the screen")
    return [tuple(pixels[3 * ((top + y) * width + left + x):3 * ((top + y) * width + left + x) + 3])
            for y in range(SIDE) for x in range(SIDE)]


def to_linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(value):
    v = 12.92 * value if value <= 0.0031308 else 1.055 * value ** (1 / 2.4) - 0.055
    return max(0, min(255, round(v * 255)))


def seen(rgb, matrix):
    lin = [to_linear(c) for c in rgb]
    return [min(1.0, max(0.0, sum(row[i] * lin[i] for i in range(3)))) for row in matrix]


def lab(lin):
    x = (0.4124564 * lin[0] + 0.3575761 * lin[1] + 0.1804375 * lin[2]) / 0.95047
    y = 0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.0721750 * lin[2]
    z = (0.0193339 * lin[0] + 0.1191920 * lin[1] + 0.9503041 * lin[2]) / 1.08883
    delta = 6 / 29

    def f(t):
        return t ** (1 / 3) if t > delta ** 3 else t / (3 * delta * delta) + 4 / 29

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def ciede2000(one, two):
    """Sharma, Wu and Dalal's statement of CIEDE2000, kL = kC = kH = 1."""
    l1, a1, b1 = one
    l2, a2, b2 = two
    c_bar = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_bar ** 7 / (c_bar ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1, c2 = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1 = math.degrees(math.atan2(b1, a1p)) % 360 if c1 else 0.0
    h2 = math.degrees(math.atan2(b2, a2p)) % 360 if c2 else 0.0
    dl, dc = l2 - l1, c2 - c1
    dh = 0.0
    if c1 * c2:
        dh = h2 - h1
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    big_dh = 2 * math.sqrt(c1 * c2) * math.sin(math.radians(dh / 2))
    l_bar, c_bar_p = (l1 + l2) / 2, (c1 + c2) / 2
    h_bar = h1 + h2
    if c1 * c2:
        if abs(h1 - h2) <= 180:
            h_bar = (h1 + h2) / 2
        else:
            h_bar = (h1 + h2 + 360) / 2 if h1 + h2 < 360 else (h1 + h2 - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_bar - 30)) + 0.24 * math.cos(math.radians(2 * h_bar))
         + 0.32 * math.cos(math.radians(3 * h_bar + 6)) - 0.20 * math.cos(math.radians(4 * h_bar - 63)))
    d_theta = 30 * math.exp(-(((h_bar - 275) / 25) ** 2))
    r_c = 2 * math.sqrt(c_bar_p ** 7 / (c_bar_p ** 7 + 25 ** 7))
    s_l = 1 + 0.015 * (l_bar - 50) ** 2 / math.sqrt(20 + (l_bar - 50) ** 2)
    s_c = 1 + 0.045 * c_bar_p
    s_h = 1 + 0.015 * c_bar_p * t
    r_t = -math.sin(math.radians(2 * d_theta)) * r_c
    return math.sqrt((dl / s_l) ** 2 + (dc / s_c) ** 2 + (big_dh / s_h) ** 2
                     + r_t * (dc / s_c) * (big_dh / s_h))


def shows(args):
    image = load(args[0])
    folder = args[1]
    names = ["Red", "Green", "Blue", "Yellow", "Orange", "Brown", "Purple"]
    pictures = {name: square(load(f"{folder}/{name}.ppm"), 0, 0) for name in names}
    wrong, found = [], []
    for i in range(2, len(args), 3):
        name, left, top = args[i], int(args[i + 1]), int(args[i + 2])
        shown = square(image, left, top)
        if name == "any":
            match = [n for n in names if pictures[n] == shown]
            found.append(match[0] if match else "none")
            if not match:
                wrong.append(f"the peg at {left},{top} is no numbered picture")
        elif shown != pictures[name]:
            off = sum(1 for a, b in zip(shown, pictures[name]) if a != b)
            wrong.append(f"the peg at {left},{top} is not the numbered {name} ({off} pixels differ)")
        else:
            found.append(name)
    print(" ".join(found))
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


def apart(args):
    image = load(args[0])
    simulated = args[1]
    names = args[2::3]
    squares = [square(image, int(left), int(top)) for left, top in zip(args[3::3], args[4::3])]
    failed = False
    for vision, matrix in VISIONS.items():
        cache = {}

        def lab_of(rgb):
            if rgb not in cache:
                cache[rgb] = lab(seen(rgb, matrix))
            return cache[rgb]

        labs = [[lab_of(p) for p in sq] for sq in squares]
        least, least_pair = math.inf, None
        fewest, fewest_pair = math.inf, None
        for i in range(len(labs)):
            for j in range(i + 1, len(labs)):
                differences = sorted((ciede2000(a, b) for a, b in zip(labs[i], labs[j])), reverse=True)
                reached = differences[APART_PIXELS - 1]
                if reached < least:
                    least, least_pair = reached, f"{names[i]}/{names[j]}"
                far = sum(1 for d in differences if d >= APART_DIFFERENCE)
                if far < fewest:
                    fewest, fewest_pair = far, f"{names[i]}/{names[j]}"
        ok = least >= APART_DIFFERENCE
        failed |= not ok
        print(f"{vision}: least pair {least_pair} differs by {least:.1f} at its {APART_PIXELS}th pixel"
              f"{'' if ok else ' (below 20)'}; fewest pixels 20 or more apart: {fewest} ({fewest_pair})")
        width, height, pixels = image
        shades = {}
        out = bytearray()
        for k in range(0, len(pixels), 3):
            rgb = pixels[k:k + 3]
            if rgb not in shades:
                shades[rgb] = bytes(to_srgb(v) for v in seen(tuple(rgb), matrix))
            out.extend(shades[rgb])
        with open(f"{simulated}-{vision}.ppm", "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(out))
    return 1 if failed else 0


def main():
    commands = {"shows": shows, "apart": apart}
    if len(sys.argv) < 4 or sys.argv[1] not in commands:
        print(__doc__, file=sys.stderr)
        return 2
    return commands[sys.argv[1]](sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
