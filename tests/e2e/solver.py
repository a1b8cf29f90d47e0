"""A small solver for the end-to-end games: it picks each guess from the
scores told so far, as a player who only knows those would.

Codes and guesses are tuples of colour numbers, 1 Red to 7 Purple.
"""

import collections
import itertools

COLORS = ["Red", "Green", "Blue", "Yellow", "Orange", "Brown", "Purple"]


def score(guess, code):
    """(black, white) for a guess against a code."""
    black = sum(g == c for g, c in zip(guess, code))
    common = sum(min(guess.count(x), code.count(x)) for x in set(guess))
    return black, common - black


def codes(colors, doubles):
    """Every code of four pegs from the first `colors` colours; doubles:
    how many colours may come twice or more (0 none, 1 one, 2 any)."""
    every = itertools.product(range(1, colors + 1), repeat=4)
    if doubles == 0:
        return [c for c in every if len(set(c)) == 4]
    if doubles == 1:
        return [c for c in every if len(set(c)) >= 3]
    return list(every)


class Solver:
    def __init__(self, colors, doubles):
        self.every = codes(colors, doubles)
        self.candidates = self.every

    def guess(self):
        """The guess whose worst answer leaves the fewest codes."""
        if len(self.candidates) <= 2:
            return self.candidates[0]
        if len(self.candidates) == len(self.every):
            return self.every[0]
        possible = set(self.candidates)
        best = None
        for guess in self.every:
            worst = max(collections.Counter(score(guess, c) for c in self.candidates).values())
            key = (worst, guess not in possible)
            if best is None or key < best[0]:
                best = (key, guess)
        return best[1]

    def told(self, guess, black, white):
        """Keeps the codes that would have scored the guess so; false if none is left."""
        self.candidates = [c for c in self.candidates if score(guess, c) == (black, white)]
        return bool(self.candidates)


def names(guess):
    return [COLORS[g - 1] for g in guess]
