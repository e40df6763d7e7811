#!/usr/bin/env python3
"""Quorvel's asset generator: draws the game's pictures from text grids and synthesises its sounds.

Run from anywhere (paths are taken relative to this file):

    python3 assets/make_assets.py

Every run rewrites the same files byte for byte: the sounds use fixed random seeds and
the pictures are plain text below. Only the Python 3 standard library is used.
"""

import math
import os
import random
import struct
import zlib

ASSETS_DIR = os.path.dirname(os.path.abspath(__file__))

WHITE = (255, 255, 255)
MARKER_GREY = (160, 160, 164)  # transparent colour of the passenger marker


# ---------------------------------------------------------------------------
# Pictures, as text grids: one character per pixel, top row first.
# ---------------------------------------------------------------------------

# The taxi: a grey saucer with a dark red band, yellow lights and a glass dome.
# White is its transparent colour, so white appears only around the craft.
TAXI_LEGEND = {
    ".": WHITE,
    "K": (36, 34, 40),     # outline
    "G": (204, 204, 208),  # light grey top of the hull
    "g": (152, 152, 158),  # grey hull
    "d": (98, 98, 106),    # dark grey underside
    "r": (150, 22, 26),    # dark red band
    "R": (102, 12, 16),    # shaded dark red
    "Y": (255, 206, 40),   # running lights
    "C": (222, 238, 250),  # glass highlight
    "c": (120, 170, 212),  # glass
    "b": (66, 104, 148),   # shaded glass
}
TAXI_ART = """
.........................
..........KKKKK..........
........KKCCccbKK........
.......KCCccccccbK.......
.......KCcccccccbK.......
.....KKKKKKKKKKKKKKK.....
...KKGGGGGGGGGGGGGGGKK...
..KGGgggggggggggggggdK...
.KrrYrrrYrrrYrrrYrrrYrrK.
..KRRRRRRRRRRRRRRRRRRRK..
...KKdddddddddddddddKK...
.....KKKKKKKKKKKKKKK.....
......K...........K......
.....KKK.........KKK.....
.........................
"""

# The explosion that replaces the taxi after a crash: a yellow-white core, orange flames,
# red and dark red tongues and a few flying sparks, on white.
EXPL_LEGEND = {
    ".": WHITE,
    "D": (140, 10, 10),    # dark red
    "r": (222, 34, 22),    # red
    "o": (255, 128, 0),    # orange
    "y": (255, 214, 0),    # yellow
    "Y": (255, 248, 150),  # pale yellow core
}
EXPL_ART = """
.........................
.....D......r.....D......
...r...D...rDr...Dr...r..
.......rr.roorr.roD......
..D...rroooyooooorr..D...
....Drooyyyyyyyoooor.....
.rrrroooyyYYYYyyyoorrrD..
..DrrooyyYYYYYYyyyooorrr.
....rroooyyYYYyyyoooD....
...D.rrooooyyyyooorr..D..
......rrroooooorrrD......
...r...DrrDroorrD..r.....
.......D...rD..D.....D...
.....D.......r...........
.........................
"""

# A waiting passenger: a little green alien with antennae, big eyes and a smile,
# waving with its right arm. The grey background is the marker's transparent colour.
ALIEN_LEGEND = {
    ".": MARKER_GREY,
    "g": (16, 104, 24),    # dark green outline
    "G": (56, 200, 56),    # green
    "L": (150, 240, 120),  # light green highlight
    "w": (248, 248, 240),  # eye white
    "k": (0, 0, 0),        # pupil
    "m": (120, 20, 30),    # mouth
}
ALIEN_ART = """
....................
.....L........L..G.G
......g......g...GG.
.......gggggg....G..
......gLGGGGGg...G..
.....gLwwGGwwGg..G..
.....gGwkGGwkGg..G..
.....gGmGGGGmGg.G...
......gGmmmmGg..G...
.......gggggg..G....
.........GG...G.....
......GGGGGGGG......
.....G...GG.........
....G....GG.........
...G.....GG.........
.........GG.........
........G..G........
.......G....G.......
......GG....GG......
....................
"""

# The destination: a yellow flag with a blue rim and a red target mark on a pole.
ZIEL_LEGEND = {
    ".": WHITE,
    "P": (96, 64, 32),     # pole
    "p": (160, 120, 72),   # lit side of the pole
    "B": (0, 40, 200),     # blue rim
    "Y": (255, 230, 0),    # yellow cloth
    "R": (224, 0, 0),      # red mark
    "K": (40, 40, 40),     # foot of the pole
}
ZIEL_ART = """
..YY................
.YYYY...............
..pPBBBBBBBBBBBBB...
..pPBYYYYYYYYYYYB...
..pPBYYYYRRRYYYYB...
..pPBYYYRRRRRYYYB...
..pPBYYYRRRRRYYYB...
..pPBYYYRRRRRYYYB...
..pPBYYYYRRRYYYYB...
..pPBYYYYYYYYYYYB...
..pPBBBBBBBBBBBBB...
..pP................
..pP................
..pP................
..pP................
..pP................
..pP................
..pP................
.KKKKK..............
....................
"""

# The taxi as shown from start-up until the first crash: a shaded red saucer with
# a glass dome and small landing legs, lit from the upper left.
DESIGN_LEGEND = {
    ".": WHITE,
    "K": (70, 0, 6),       # outline
    "D": (112, 0, 12),     # darkest red
    "d": (156, 12, 22),    # dark red
    "r": (200, 30, 32),    # red
    "R": (236, 72, 60),    # bright red
    "h": (255, 150, 136),  # highlight
    "H": (255, 214, 206),  # brightest highlight
    "C": (214, 236, 250),  # glass highlight
    "c": (128, 178, 222),  # glass
    "b": (70, 110, 160),   # shaded glass
    "L": (84, 84, 90),     # legs
    "l": (150, 150, 156),  # lit leg
}
DESIGN_ART = """
.........................
..........KKKKK..........
........KKCCccbKK........
.......KCCccccccbK.......
......KKKKKKKKKKKKK......
....KKhHHhRRRRRRRrrKK....
..KKRhhRRRRRRRRRRrrrdKK..
.KRRRRRRRRRRRRRRRrrrrddK.
.KrrrrrrrrrrrrrrrrrrdddK.
..KddddddddddddddddddDK..
....KKDDDDDDDDDDDDDKK....
.......KKKKKKKKKKK.......
.......lL.......lL.......
......lL.........lL......
.........................
"""

# The window and desktop icon: the taxi with a yellow roof sign, 32 x 32.
# "." is transparent (the icon's AND mask); it must stay palette index 0, black.
ICON_LEGEND = {
    ".": (0, 0, 0),
    "K": (36, 34, 40),
    "G": (204, 204, 208),
    "g": (152, 152, 158),
    "d": (98, 98, 106),
    "r": (150, 22, 26),
    "R": (102, 12, 16),
    "Y": (255, 206, 40),
    "C": (222, 238, 250),
    "c": (120, 170, 212),
    "b": (66, 104, 148),
}
ICON_ART = """
................................
................................
............KKKKKKKK............
............KYYYYYYK............
............KYKYKYKK............
............KKKKKKKK............
...............KK...............
............KKKKKKKK............
..........KKCCCccccbKK..........
.........KCCCcccccccbbK.........
........KCCcccccccccccbK........
........KCcccccccccccbbK........
........KccccccccccccbbK........
.....KKKKKKKKKKKKKKKKKKKKKK.....
...KKGGGGGGGGGGGGGGGGGGGGGGKK...
..KGGGgggggggggggggggggggggddK..
.KGGggggggggggggggggggggggggddK.
KrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrK
KrYYrrrYYrrrYYrrrrYYrrrYYrrrYYrK
KrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrK
.KRRRRRRRRRRRRRRRRRRRRRRRRRRRRK.
..KKddddddddddddddddddddddddKK..
....KKddddddddddddddddddddKK....
......KKKKKKKKKKKKKKKKKKKK......
........KK............KK........
.......KK..............KK.......
......KK................KK......
.....KK..................KK.....
....KKKK................KKKK....
................................
................................
................................
"""


def parse_art(name, art, legend, width, height):
    """Turns a text grid into rows of (r, g, b); checks its size and characters."""
    rows = [line for line in art.strip("\n").split("\n")]
    assert len(rows) == height, f"{name}: {len(rows)} rows, expected {height}"
    result = []
    for number, line in enumerate(rows):
        assert len(line) == width, f"{name}: row {number} has {len(line)} pixels, expected {width}"
        for ch in line:
            assert ch in legend, f"{name}: row {number} uses {ch!r}, which the legend lacks"
        result.append([legend[ch] for ch in line])
    return result


def check_background_only(name, pixels, background):
    """The transparent colour may appear only in the area connected to the picture's border."""
    height, width = len(pixels), len(pixels[0])
    seen = set()
    stack = [(x, y) for x in range(width) for y in (0, height - 1)]
    stack += [(x, y) for y in range(height) for x in (0, width - 1)]
    while stack:
        x, y = stack.pop()
        if (x, y) in seen or not (0 <= x < width and 0 <= y < height):
            continue
        if pixels[y][x] != background:
            continue
        seen.add((x, y))
        stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    for y in range(height):
        for x in range(width):
            assert pixels[y][x] != background or (x, y) in seen, \
                f"{name}: transparent colour inside the figure at ({x}, {y})"


def pad_pixels(frame, fill):
    """A landing pad, 50 x 9: two filled rows with framed ends, a frame row, then a comb."""
    rows = []
    for row in range(1, 10):
        line = []
        for col in range(50):
            if row <= 2:
                framed = col in (0, 49)
            elif row == 3:
                framed = True
            else:
                framed = col % 3 == 0
            line.append(frame if framed else fill)
        rows.append(line)
    return rows


PADS = {
    2: ((0, 0, 255), (148, 148, 255)),
    3: ((189, 66, 66), (231, 173, 173)),
    4: ((74, 181, 123), (181, 222, 198)),
    5: ((181, 148, 74), (222, 214, 181)),
    6: ((222, 181, 82), (255, 255, 222)),
    7: ((82, 222, 140), (222, 255, 247)),
    8: ((255, 99, 99), (255, 255, 255)),
    9: ((0, 0, 255), (206, 214, 255)),
}


# ---------------------------------------------------------------------------
# Picture files
# ---------------------------------------------------------------------------

def palette_of(pixels, first_colours, size):
    """The palette: first_colours in their order, then other used colours as they appear, then black."""
    palette = []
    for colour in list(first_colours) + [c for row in pixels for c in row]:
        if colour not in palette:
            palette.append(colour)
    assert len(palette) <= size, f"{len(palette)} colours do not fit a palette of {size}"
    return palette + [(0, 0, 0)] * (size - len(palette))


def row_stride(width, bpp):
    return (width * bpp + 31) // 32 * 4


def pack_row(values, bpp, width):
    """One row of a bitmap, padded to four bytes. values: palette indices, or (r, g, b) for 24 bpp."""
    out = bytearray()
    if bpp == 24:
        for r, g, b in values:
            out += bytes((b, g, r))
    elif bpp == 8:
        out += bytes(values)
    elif bpp == 4:
        for i in range(0, width, 2):
            high = values[i]
            low = values[i + 1] if i + 1 < width else 0
            out.append(high << 4 | low)
    elif bpp == 1:
        for i in range(0, width, 8):
            byte = 0
            for bit in range(8):
                if i + bit < width and values[i + bit]:
                    byte |= 0x80 >> bit
            out.append(byte)
    else:
        raise ValueError(f"unsupported depth {bpp}")
    out += bytes(row_stride(width, bpp) - len(out))
    return bytes(out)


def info_header(width, height, bpp, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, image_size,
                       2835, 2835, colours_used, 0)


def bmp_bytes(pixels, bpp, first_colours=()):
    """A Windows bitmap: BITMAPFILEHEADER, BITMAPINFOHEADER, palette, bottom-up rows."""
    height, width = len(pixels), len(pixels[0])
    if bpp == 24:
        palette = []
        rows = [pack_row(row, 24, width) for row in reversed(pixels)]
    else:
        palette = palette_of(pixels, first_colours, 1 << bpp)
        index = {}
        for i, colour in enumerate(palette):
            index.setdefault(colour, i)
        rows = [pack_row([index[c] for c in row], bpp, width) for row in reversed(pixels)]
    image = b"".join(rows)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(palette_bytes)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    return file_header + info_header(width, height, bpp, len(image), len(palette)) + palette_bytes + image


def ico_bytes(pixels, transparent):
    """A one-image icon, 4 bpp with a 16-entry palette and an AND mask (1 = transparent)."""
    height, width = len(pixels), len(pixels[0])
    palette = palette_of(pixels, [(0, 0, 0)], 16)
    index = {}
    for i, colour in enumerate(palette):
        index.setdefault(colour, i)
    xor_rows = [pack_row([index[c] for c in row], 4, width) for row in reversed(pixels)]
    and_rows = [pack_row([1 if t else 0 for t in row], 1, width) for row in reversed(transparent)]
    image = b"".join(xor_rows) + b"".join(and_rows)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    body = info_header(width, height * 2, 4, len(image), 16) + palette_bytes + image
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(body), 6 + 16)
    return directory + entry + body


def png_bytes(rgba_rows):
    """An 8-bit RGBA PNG without interlacing."""
    height, width = len(rgba_rows), len(rgba_rows[0])

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)  # filter: none
        for pixel in row:
            raw += bytes(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# Sounds
# ---------------------------------------------------------------------------

PEAK = 10 ** (-3 / 20)  # -3 dBFS


def frames_for(seconds, rate):
    return round(seconds * rate)


def raised_cosine(x):
    """0 at x <= 0, 1 at x >= 1, a smooth S in between."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * x)


def one_pole_coefficient(cutoff, rate):
    return 1.0 - math.exp(-2.0 * math.pi * cutoff / rate)


def dc_block(signal, rate, cutoff=20.0):
    """First-order high-pass that removes any slow drift."""
    r = math.exp(-2.0 * math.pi * cutoff / rate)
    out = []
    previous_in = previous_out = 0.0
    for x in signal:
        y = x - previous_in + r * previous_out
        previous_in, previous_out = x, y
        out.append(y)
    return out


def fade_edges(signal, rate, fade_in, fade_out):
    n = len(signal)
    a, b = max(1, int(fade_in * rate)), max(1, int(fade_out * rate))
    for i in range(n):
        signal[i] *= raised_cosine(i / a) * raised_cosine((n - 1 - i) / b)
    return signal


def normalise(channels, peak=PEAK):
    """Scales all channels together so that the loudest sample sits at peak."""
    loudest = max(abs(x) for channel in channels for x in channel)
    assert loudest > 0
    return [[x * peak / loudest for x in channel] for channel in channels]


def wav_bytes(channels, rate, bits):
    """Uncompressed PCM: 8 bit unsigned (silence 128) or 16 bit signed."""
    frames = len(channels[0])
    assert all(len(c) == frames for c in channels)
    data = bytearray()
    for i in range(frames):
        for channel in channels:
            x = max(-1.0, min(1.0, channel[i]))
            if bits == 8:
                data.append(128 + int(math.floor(x * 127 + 0.5)))
            else:
                data += struct.pack("<h", int(math.floor(x * 32767 + 0.5)))
    block = len(channels) * bits // 8
    fmt = struct.pack("<HHIIHH", 1, len(channels), rate, rate * block, block, bits)
    pad = b"\x00" if len(data) % 2 else b""
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt \
        + b"data" + struct.pack("<I", len(data)) + bytes(data) + pad
    return b"RIFF" + struct.pack("<I", len(body)) + body


def crash_sound():
    """The crash: a bang, a roar that darkens into a long rolling rumble, a falling boom and debris."""
    rate = 22050
    n = frames_for(5.29, rate)
    rng = random.Random(5290)

    # Slow random swell of the rumble, so it rolls instead of hissing evenly.
    roll = []
    level = 0.0
    roll_coefficient = one_pole_coefficient(4.0, rate)
    for _ in range(n):
        level += roll_coefficient * (rng.uniform(-1, 1) - level)
        roll.append(level)
    roll_peak = max(abs(v) for v in roll)
    roll = [1.0 + 0.6 * v / roll_peak for v in roll]

    signal = []
    stage1 = stage2 = stage3 = 0.0
    boom_phase = 0.0
    for i in range(n):
        t = i / rate
        # Low-pass noise whose cutoff falls from a bright crack to a deep rumble.
        cutoff = 130.0 + 2600.0 * math.exp(-t / 0.12) + 450.0 * math.exp(-t / 0.9)
        a = one_pole_coefficient(cutoff, rate)
        stage1 += a * (rng.uniform(-1, 1) - stage1)
        stage2 += a * (stage1 - stage2)
        stage3 += a * (stage2 - stage3)
        attack = raised_cosine(t / 0.004)
        body = (1.0 * math.exp(-t / 0.12) + 0.8 * math.exp(-t / 2.5)) * roll[i]
        noise = stage3 * attack * body * (2.0 + 8.0 * (1 - math.exp(-t / 0.3)))
        # The boom: a sine falling from 70 Hz to 32 Hz.
        boom_phase += 2 * math.pi * (32.0 + 38.0 * math.exp(-t / 0.35)) / rate
        boom = math.sin(boom_phase) * attack * 0.55 * math.exp(-t / 0.7)
        signal.append(noise + boom)

    # Debris: short dull knocks and crackles, thinning out over three seconds.
    t = 0.06
    while t < 3.0:
        start = int(t * rate)
        length = rng.randint(int(0.004 * rate), int(0.02 * rate))
        loudness = 0.6 * rng.uniform(0.3, 1.0) * math.exp(-t / 1.0)
        cutoff = rng.uniform(700.0, 2400.0)
        a = one_pole_coefficient(cutoff, rate)
        low = 0.0
        for k in range(length):
            if start + k >= n:
                break
            low += a * (rng.uniform(-1, 1) - low)
            signal[start + k] += low * loudness * 3.0 * math.exp(-k / (length / 4))
        t += rng.expovariate(1.0 / (0.025 + 0.09 * t))

    signal = dc_block(signal, rate)
    signal = fade_edges(signal, rate, 0.002, 0.6)
    return normalise([signal]), rate, 8


NOTE = {"G4": 392.00, "C5": 523.25, "E5": 659.26, "G5": 783.99, "C6": 1046.50}


def brass_note(length, rate, frequency, loudness, vibrato_from=None):
    """A bright brass-like tone: band-limited harmonics, quick attack, short release."""
    harmonics = [(k, 1.0 / k ** 0.9) for k in range(1, 12) if k * frequency < 0.42 * rate]
    attack, release = 0.018, 0.05
    duration = length / rate
    out = []
    phase = 0.0
    for i in range(length):
        t = i / rate
        f = frequency
        if vibrato_from is not None and t > vibrato_from:
            depth = 0.005 * raised_cosine((t - vibrato_from) / 0.25)
            f *= 1.0 + depth * math.sin(2 * math.pi * 5.5 * (t - vibrato_from))
        phase += 2 * math.pi * f / rate
        # Brighter at the attack, mellower as the note sustains.
        brightness = 0.55 + 0.45 * math.exp(-t / 0.12)
        value = sum(w * brightness ** (k - 1) * math.sin(k * phase) for k, w in harmonics)
        envelope = raised_cosine(t / attack) * (0.75 + 0.25 * math.exp(-t / 0.08))
        envelope *= raised_cosine((duration - t) / release)
        out.append(loudness * envelope * value)
    return out


def fanfare_sound():
    """The win fanfare: a rising G-C-E-G arpeggio, then a held C major chord that fades."""
    rate = 11025
    n = frames_for(1.62, rate)
    left, right = [0.0] * n, [0.0] * n
    # (note, start s, length s, pan -1 left .. +1 right, loudness, vibrato from s)
    parts = [
        ("G4", 0.00, 0.15, -0.6, 0.8, None),
        ("C5", 0.12, 0.15, -0.2, 0.8, None),
        ("E5", 0.24, 0.15, 0.2, 0.8, None),
        ("G5", 0.36, 0.17, 0.6, 0.8, None),
        ("C5", 0.50, 1.10, -0.45, 0.55, 0.3),
        ("E5", 0.50, 1.10, 0.35, 0.45, 0.3),
        ("G5", 0.50, 1.10, -0.15, 0.45, 0.3),
        ("C6", 0.50, 1.10, 0.5, 0.4, 0.3),
    ]
    for name, start, length, pan, loudness, vibrato in parts:
        first = int(start * rate)
        tone = brass_note(min(int(length * rate), n - first), rate, NOTE[name], loudness, vibrato)
        angle = (pan + 1) * math.pi / 4  # equal-power panning
        gain_left, gain_right = math.cos(angle), math.sin(angle)
        for k, value in enumerate(tone):
            left[first + k] += value * gain_left
            right[first + k] += value * gain_right
    left = fade_edges(left, rate, 0.003, 0.25)
    right = fade_edges(right, rate, 0.003, 0.25)
    return normalise([left, right]), rate, 8


def landing_sound():
    """The landing: a soft low thump and the clank of two landing legs, dying away."""
    rate = 11025
    n = frames_for(0.97, rate)
    rng = random.Random(970)
    signal = [0.0] * n

    phase = 0.0
    low = lower = 0.0
    a = one_pole_coefficient(300.0, rate)
    for i in range(n):
        t = i / rate
        phase += 2 * math.pi * (46.0 + 50.0 * math.exp(-t / 0.05)) / rate
        thump = math.sin(phase) * (math.exp(-t / 0.11) + 0.25 * math.exp(-t / 0.35))
        low += a * (rng.uniform(-1, 1) - low)
        lower += a * (low - lower)
        knock = lower * 4.0 * math.exp(-t / 0.035)
        signal[i] = raised_cosine(t / 0.004) * (thump + knock)

    # The legs: two metallic clanks of inharmonic partials, the second a little later and softer.
    partials = [(1180.0, 1.0, 0.16), (1735.0, 0.7, 0.12), (2410.0, 0.5, 0.09),
                (3170.0, 0.35, 0.06), (3890.0, 0.2, 0.045)]
    for start, loudness in ((0.012, 0.16), (0.041, 0.11)):
        first = int(start * rate)
        for i in range(first, n):
            t = (i - first) / rate
            ring = sum(w * math.sin(2 * math.pi * f * t) * math.exp(-t / d) for f, w, d in partials)
            signal[i] += loudness * raised_cosine(t / 0.001) * ring

    signal = dc_block(signal, rate, 15.0)
    signal = fade_edges(signal, rate, 0.001, 0.15)
    return normalise([signal]), rate, 16


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def write(relative, data, written):
    path = os.path.join(ASSETS_DIR, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    written.append(relative)


def qrc_text(files):
    lines = ["<!-- Quorvel's built-in pictures and sounds; written by make_assets.py. -->",
             '<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f"    <file>{name}</file>" for name in files]
    lines += ['</qresource>', '</RCC>', '']
    return "\n".join(lines)


def main():
    written = []

    taxi = parse_art("taxi", TAXI_ART, TAXI_LEGEND, 25, 15)
    check_background_only("taxi", taxi, WHITE)
    write("bilder/taxi.bmp", bmp_bytes(taxi, 4, [WHITE]), written)

    expl = parse_art("expl", EXPL_ART, EXPL_LEGEND, 25, 15)
    check_background_only("expl", expl, WHITE)
    write("bilder/expl.bmp", bmp_bytes(expl, 8, [WHITE]), written)

    alien = parse_art("alien", ALIEN_ART, ALIEN_LEGEND, 20, 20)
    check_background_only("alien", alien, MARKER_GREY)
    assert alien[-1][0] == MARKER_GREY
    write("bilder/alien.bmp", bmp_bytes(alien, 8, [MARKER_GREY]), written)

    ziel = parse_art("ziel", ZIEL_ART, ZIEL_LEGEND, 20, 20)
    check_background_only("ziel", ziel, WHITE)
    assert ziel[-1][0] == WHITE
    write("bilder/ziel.bmp", bmp_bytes(ziel, 4, [WHITE]), written)

    design = parse_art("taxi_design", DESIGN_ART, DESIGN_LEGEND, 25, 15)
    check_background_only("taxi_design", design, WHITE)
    write("bilder/taxi_design.bmp", bmp_bytes(design, 24), written)

    for number, (frame, fill) in sorted(PADS.items()):
        write(f"bilder/pad{number}.bmp", bmp_bytes(pad_pixels(frame, fill), 4, [frame, fill]), written)

    icon = parse_art("icon", ICON_ART, ICON_LEGEND, 32, 32)
    transparent = [[ch == "." for ch in line] for line in ICON_ART.strip("\n").split("\n")]
    write("bilder/quorvel.ico", ico_bytes(icon, transparent), written)
    scale = 8
    big = [[(*icon[y // scale][x // scale], 0 if transparent[y // scale][x // scale] else 255)
            for x in range(32 * scale)] for y in range(32 * scale)]
    write("bilder/quorvel-256.png", png_bytes(big), written)

    for name, make in (("sound1", crash_sound), ("sound2", fanfare_sound), ("sound4", landing_sound)):
        channels, rate, bits = make()
        write(f"sounds/{name}.wav", wav_bytes(channels, rate, bits), written)

    with open(os.path.join(ASSETS_DIR, "assets.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write(qrc_text(written))

    print(f"wrote {len(written)} files and assets.qrc to {ASSETS_DIR}")


if __name__ == "__main__":
    main()
