#!/usr/bin/env python3
"""Writes a level with many obstacles, for the autopilot's and the editor's budgets.

    bench/viele_hindernisse.py OUT.qv COUNT [boden|himmel]

boden: the pads of levels/01-weite.qv on its ground and rocks, the other obstacles small and
hidden in the ground, so that the level stays winnable. himmel: one-pixel obstacles scattered
through the sky (no way leads to pad 2 once there are many). Same seed, same file.
"""
import random
import sys


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    ausgabe, anzahl = sys.argv[1], int(sys.argv[2])
    art = sys.argv[3] if len(sys.argv) == 4 else "boden"
    zufall = random.Random(17)
    pads = [(80, 391), (490, 461), (255, 421), (170, 461), (600, 371), (350, 461), (0, 461), (700, 461)]
    feste = [(0, 470, 750, 500), (50, 400, 160, 470), (240, 430, 330, 470), (560, 380, 700, 470), (420, 330, 470, 470)]
    zeilen = ["; many obstacles, written by bench/viele_hindernisse.py", "[Level]", "Bitmap="]
    for n, (left, top) in enumerate(pads, start=2):
        zeilen += ["[%d]" % n, "Left=%d" % left, "top=%d" % top]
    zeilen += ["[Kollision]", "Anzahl=%d" % (anzahl - 1)]
    for i in range(anzahl):
        if art == "boden" and i < len(feste):
            l, t, r, b = feste[i]
        elif art == "boden":
            x, y = zufall.randrange(0, 740), zufall.randrange(472, 495)
            l, t, r, b = x, y, x + zufall.randrange(1, 10), y + zufall.randrange(1, 5)
        else:
            x, y = zufall.randrange(0, 750), zufall.randrange(40, 470)
            l, t, r, b = x, y, x + 1, y + 1
        zeilen += ["%d_l=%d" % (i, l), "%d_t=%d" % (i, t), "%d_r=%d" % (i, r), "%d_b=%d" % (i, b)]
    with open(ausgabe, "w") as datei:
        datei.write("\n".join(zeilen) + "\n")


if __name__ == "__main__":
    main()
