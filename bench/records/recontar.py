#!/usr/bin/env python3
"""Recounts a lotto design from its bet file, sharing nothing with the program's search or check.

    recontar.py FILE N T    every 5-subset of 1..N must share at least T numbers with some bet
                            (the first five numbers of every line of FILE)
"""
import itertools
import sys

ruta, n, t = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
bets = set()
for linea in open(ruta):
    campos = linea.split()
    if len(campos) >= 5:
        bets.add(frozenset(int(x) for x in campos[:5]))
assert all(len(b) == 5 and all(1 <= x <= n for x in b) for b in bets), "a line is not a bet of 1..N"
# Every T-subset some bet contains; a draw is covered when one of its T-subsets is among them.
marcados = {frozenset(s) for b in bets for s in itertools.combinations(sorted(b), t)}
sin_cubrir = sum(
    1
    for d in itertools.combinations(range(1, n + 1), 5)
    if not any(frozenset(s) in marcados for s in itertools.combinations(d, t))
)
total = sum(1 for _ in itertools.combinations(range(1, n + 1), 5))
print(f"{len(bets)} distinct bets; {total} draws of {n} numbers; {sin_cubrir} not sharing {t} with any bet")
sys.exit(1 if sin_cubrir else 0)
