#!/usr/bin/env python3
"""Draws Quillmere's artwork and writes it into this folder.

  toolbar_bmp.xpm  the 24 toolbar images of 16 x 16 in one 384 x 16 strip
  title_bmp.xpm    the title picture of the splash window, 436 x 97
  big_icon.xpm     the program icon, 32 x 32
  icons/           the program icon for the desktop: a scalable SVG and PNGs
                   of 16, 32, 48, 64, 128 and 256 pixels, in the icon theme's
                   folder layout (hicolor/SIZE/apps/quillmere.png)

The XPM files are C arrays that the program compiles in. Run it again after
changing a drawing; the output is deterministic.
"""
import os
import struct
import zlib

# Sixteen colours, one character each; '.' is transparent.
PALETTE = {
    '.': None, 'k': '#000000', 'r': '#800000', 'g': '#008000', 'o': '#808000',
    'n': '#000080', 'p': '#800080', 't': '#008080', 's': '#C0C0C0',
    'd': '#808080', 'R': '#FF0000', 'G': '#00FF00', 'Y': '#FFFF00',
    'B': '#0000FF', 'M': '#FF00FF', 'C': '#00FFFF', 'w': '#FFFFFF',
}

# A 5 x 7 font for the letters the drawings use.
GLYPHS = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'a': ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    'c': ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    'd': ["00001", "00001", "01101", "10011", "10001", "10001", "01111"],
    'e': ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    'g': ["00000", "01111", "10001", "10001", "01111", "00001", "01110"],
    'h': ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    'b': ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    'l': ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    'm': ["00000", "00000", "11010", "10101", "10101", "10001", "10001"],
    'n': ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    'o': ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    'r': ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    's': ["00000", "00000", "01110", "10000", "01110", "00001", "11110"],
    't': ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    'u': ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    'v': ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    'y': ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ',': ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ' ': ["00000"] * 7,
}

# Small 3 x 5 capitals for the toolbar's letter marks.
SMALL = {
    'W': ["101", "101", "101", "111", "101"],
    'P': ["110", "101", "110", "100", "100"],
    'L': ["100", "100", "100", "100", "111"],
    'V': ["101", "101", "101", "101", "010"],
    'R': ["110", "101", "110", "101", "101"],
    'N': ["101", "111", "111", "111", "101"],
}


class Canvas:
    def __init__(self, width, height, fill='.'):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ring(self, cx, cy, r, c, inside=None):
        for y in range(cy - r - 1, cy + r + 2):
            for x in range(cx - r - 1, cx + r + 2):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= (r + 0.5) ** 2:
                    if d2 >= (r - 0.7) ** 2:
                        self.put(x, y, c)
                    elif inside:
                        self.put(x, y, inside)

    def glyphs(self, x, y, text, c, table, scale=1, gap=1):
        for ch in text:
            rows = table[ch]
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == '1':
                        self.fill(x + gx * scale, y + gy * scale,
                                  x + gx * scale + scale - 1, y + gy * scale + scale - 1, c)
            x += (len(rows[0]) + gap) * scale
        return x

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x] != '.':
                    self.put(ox + x, oy + y, other.px[y][x])


# ---- toolbar pictures -----------------------------------------------------

def page(c, x0, y0, x1, y1, lines=True):
    c.fill(x0, y0, x1, y1, 'w')
    c.frame(x0, y0, x1, y1, 'k')
    c.put(x1, y0, '.')
    c.put(x1 - 1, y0 + 1, 'k')
    if lines:
        for y in range(y0 + 3, y1 - 1, 2):
            c.line(x0 + 2, y, x1 - 2, y, 'd')


def two_pages(c):
    page(c, 1, 1, 9, 11)
    page(c, 5, 4, 14, 15)


def magnifier(c, cx, cy):
    c.ring(cx, cy, 3, 'k', inside='C')
    c.line(cx + 3, cy + 3, cx + 6, cy + 6, 'r')
    c.line(cx + 4, cy + 3, cx + 6, cy + 5, 'r')


def scissors(c):
    c.line(4, 1, 10, 10, 'd')
    c.line(11, 1, 5, 10, 'd')
    c.line(5, 1, 10, 9, 's')
    c.put(7, 5, 'k')
    c.ring(4, 12, 2, 'R')
    c.ring(11, 12, 2, 'R')


def clipboard(c):
    c.fill(2, 2, 13, 15, 'o')
    c.frame(2, 2, 13, 15, 'k')
    page(c, 5, 5, 14, 15)
    c.fill(5, 0, 10, 3, 'd')
    c.frame(5, 0, 10, 3, 'k')


def letter_magnifier(c, letter):
    c.glyphs(1, 1, letter, 'n', SMALL)
    magnifier(c, 8, 7)


def marked_pages(c, letters):
    two_pages(c)
    x = 6 if len(letters) == 2 else 8
    c.glyphs(x, 8, letters, 'R', SMALL)


def arrow_right(c, x0, x1, y, color):
    c.line(x0, y, x1, y, color)
    c.line(x0, y - 1, x1 - 1, y - 1, color)
    c.line(x1 - 3, y - 4, x1, y - 1, color)
    c.line(x1 - 3, y + 3, x1, y, color)


def arrow_into_page(c):
    page(c, 7, 1, 15, 15)
    arrow_right(c, 0, 10, 8, 'g')


def arrow_out_of_page(c):
    page(c, 0, 1, 8, 15)
    arrow_right(c, 5, 15, 8, 'g')


def pane_layout(c, marked):
    c.fill(0, 1, 15, 14, 'w')
    c.frame(0, 1, 15, 14, 'k')
    c.line(0, 3, 15, 3, 'n')
    c.line(0, 2, 15, 2, 'n')
    c.line(1, 9, 14, 9, 'k')
    c.line(7, 4, 7, 8, 'k')
    areas = {'ul': (1, 4, 6, 8), 'ur': (8, 4, 14, 8), 'lo': (1, 10, 14, 13)}
    c.fill(*areas[marked], 'B')


def question(c):
    q = ["0111110", "1100011", "1100011", "0000110", "0001100", "0011000",
         "0011000", "0000000", "0011000", "0011000"]
    c.glyphs(4, 2, "?", 'B', {'?': q})
    c.glyphs(5, 2, "?", 'n', {'?': q})
    rim(c, 'w')


def rim(c, colour):
    """Puts colour round every drawn pixel, so that a dark mark stays readable on a
    dark toolbar as on a light one."""
    drawn = [(x, y) for y in range(c.h) for x in range(c.w) if c.px[y][x] != '.']
    for x, y in drawn:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < c.w and 0 <= ny < c.h and c.px[ny][nx] == '.':
                    c.put(nx, ny, colour)


def note_pad(c, x0=2, y0=1, x1=14, y1=15):
    c.fill(x0, y0, x1, y1, 'Y')
    c.frame(x0, y0, x1, y1, 'k')
    for x in range(x0 + 2, x1, 3):
        c.put(x, y0 - 1 if y0 > 0 else y0, 'd')
        c.put(x, y0 + 1, 'd')
    for y in range(y0 + 4, y1, 3):
        c.line(x0 + 2, y, x1 - 2, y, 'o')


def notes_magnifier(c):
    page(c, 0, 3, 10, 15)
    c.glyphs(2, 9, "N", 'R', SMALL)
    magnifier(c, 9, 5)


def arrow_into_pad(c):
    note_pad(c, 6, 2, 15, 15)
    arrow_right(c, 0, 11, 9, 'g')


def page_arrow(c, kind):
    page(c, 2, 0, 13, 15)
    if kind == 'down_left':
        c.line(3, 2, 9, 10, 'R')
        c.line(4, 2, 9, 9, 'R')
        c.line(9, 10, 9, 6, 'R')
        c.line(9, 10, 5, 10, 'R')
    elif kind == 'down_right':
        c.line(12, 2, 6, 10, 'R')
        c.line(11, 2, 6, 9, 'R')
        c.line(6, 10, 6, 6, 'R')
        c.line(6, 10, 10, 10, 'R')
    else:
        c.line(5, 12, 11, 3, 'R')
        c.line(5, 11, 10, 3, 'R')
        c.line(11, 3, 7, 3, 'R')
        c.line(11, 3, 11, 7, 'R')


def toolbar():
    drawings = [
        scissors, two_pages, clipboard,
        lambda c: letter_magnifier(c, "W"), lambda c: letter_magnifier(c, "P"),
        lambda c: letter_magnifier(c, "L"),
        lambda c: marked_pages(c, "V"), lambda c: marked_pages(c, "R"),
        lambda c: marked_pages(c, "VL"), lambda c: marked_pages(c, "RL"),
        lambda c: None, lambda c: None,
        arrow_into_page, arrow_out_of_page,
        lambda c: pane_layout(c, 'ul'), lambda c: pane_layout(c, 'ur'),
        lambda c: pane_layout(c, 'lo'),
        question, notes_magnifier, arrow_into_pad, note_pad,
        lambda c: page_arrow(c, 'down_left'), lambda c: page_arrow(c, 'down_right'),
        lambda c: page_arrow(c, 'up_right'),
    ]
    assert len(drawings) == 24
    strip = Canvas(384, 16)
    for i, draw in enumerate(drawings):
        one = Canvas(16, 16)
        draw(one)
        strip.blit(one, i * 16, 0)
    return strip


# ---- title picture and icon -----------------------------------------------

def open_book(c, x0, y0, w, h):
    mid = x0 + w // 2
    for i in range(h):
        sag = (i * 3) // h
        c.line(x0, y0 + i + (2 - sag) // 2, mid, y0 + i + 2, 'w')
        c.line(mid, y0 + i + 2, x0 + w, y0 + i + (2 - sag) // 2, 'w')
    c.frame(x0, y0, x0 + w, y0 + h + 2, 'k')
    c.line(mid, y0, mid, y0 + h + 2, 'k')
    for y in range(y0 + 5, y0 + h - 2, 4):
        c.line(x0 + 4, y, mid - 4, y, 'd')
        c.line(mid + 4, y, x0 + w - 4, y, 'd')
    c.fill(x0 - 2, y0 + h + 3, x0 + w + 2, y0 + h + 5, 'r')


def quill(c, x0, y0, length):
    # The shaft runs from the nib (x0, y0) up and to the right; the vane widens away from it.
    for i in range(length):
        x, y = x0 + i, y0 - i
        width = min(i // 3, 7) if i < length - 6 else (length - i)
        for k in range(-width, width + 1):
            c.put(x + k, y - k if k > 0 else y, 's' if k < 0 else 'w')
        c.put(x, y, 'd')
    c.line(x0, y0, x0 + 3, y0 - 3, 'k')


def title():
    c = Canvas(436, 97, 'n')
    for y in range(97):
        if y % 6 == 0:
            c.line(0, y, 435, y, 'B' if y < 48 else 'n')
    c.fill(0, 84, 435, 96, 'k')
    open_book(c, 16, 22, 70, 44)
    quill(c, 70, 60, 40)
    x = c.glyphs(142, 20, "Quillmere97", "k", GLYPHS, scale=4)
    c.glyphs(139, 17, "Quillmere97", "Y", GLYPHS, scale=4)
    c.glyphs(142, 58, "The King James Bible", 'w', GLYPHS, scale=2)
    c.glyphs(142, 87, "reader and concordance", 'C', GLYPHS, scale=1)
    assert x <= 436
    return c


def icon(size):
    c = Canvas(size, size)
    s = size // 32
    big = Canvas(32, 32)
    big.fill(3, 6, 28, 26, 'r')
    big.frame(3, 6, 28, 26, 'k')
    big.fill(5, 8, 26, 24, 'w')
    big.line(16, 7, 16, 25, 'k')
    for y in range(11, 23, 3):
        big.line(7, y, 14, y, 'd')
        big.line(18, y, 25, y, 'd')
    big.fill(15, 26, 17, 30, 'R')
    quill(big, 12, 24, 19)
    for y in range(32):
        for x in range(32):
            if big.px[y][x] != '.':
                c.fill(x * s, y * s, x * s + s - 1, y * s + s - 1, big.px[y][x])
    return c


# ---- writers --------------------------------------------------------------

def write_xpm(path, name, canvas):
    used = sorted({ch for row in canvas.px for ch in row})
    lines = ['/* XPM */', '/* Drawn by draw_art.py; do not edit. */',
             'static const char* const %s[] = {' % name,
             '    "%d %d %d 1",' % (canvas.w, canvas.h, len(used))]
    for ch in used:
        lines.append('    "%s c %s",' % (ch, PALETTE[ch] or 'None'))
    for i, row in enumerate(canvas.px):
        lines.append('    "%s"%s' % (''.join(row), ',' if i + 1 < canvas.h else ''))
    lines.append('};')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def rgba_rows(canvas):
    """The canvas as rows of (r, g, b, a) pixels."""
    rows = []
    for row in canvas.px:
        out = []
        for ch in row:
            rgb = PALETTE[ch]
            out.append((0, 0, 0, 0) if rgb is None else
                       tuple(int(rgb[i:i + 2], 16) for i in (1, 3, 5)) + (255,))
        rows.append(out)
    return rows


def icon_rows(size):
    """The 32 x 32 icon at any size: whole multiples scaled up pixel by pixel, the
    other sizes drawn at a multiple and averaged down, colour weighted by cover."""
    times = 1
    while (32 * times) % size:
        times += 1
    big = rgba_rows(icon(32 * times))
    step = 32 * times // size
    rows = []
    for y in range(size):
        out = []
        for x in range(size):
            cells = [big[y * step + j][x * step + i] for j in range(step) for i in range(step)]
            alpha = sum(c[3] for c in cells)
            if alpha == 0:
                out.append((0, 0, 0, 0))
                continue
            out.append(tuple((sum(c[k] * c[3] for c in cells) + alpha // 2) // alpha
                             for k in range(3)) + ((alpha + len(cells) // 2) // len(cells),))
        rows.append(out)
    return rows


def write_svg(path):
    """The 32 x 32 icon as a scalable picture: one rectangle per run of a colour."""
    c = icon(32)
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Drawn by draw_art.py; do not edit. -->',
             '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
             'viewBox="0 0 32 32" shape-rendering="crispEdges">']
    for y, row in enumerate(c.px):
        x = 0
        while x < 32:
            ch = row[x]
            end = x
            while end < 32 and row[end] == ch:
                end += 1
            if PALETTE[ch] is not None:
                parts.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' %
                             (x, y, end - x, PALETTE[ch]))
            x = end
    parts.append('</svg>')
    with open(path, 'w') as f:
        f.write('\n'.join(parts) + '\n')


def write_png(path, canvas):
    write_png_rows(path, rgba_rows(canvas))


def write_png_rows(path, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_xpm(os.path.join(here, 'toolbar_bmp.xpm'), 'ToolbarXpm', toolbar())
    write_xpm(os.path.join(here, 'title_bmp.xpm'), 'TitleXpm', title())
    write_xpm(os.path.join(here, 'big_icon.xpm'), 'BigIconXpm', icon(32))
    icons = os.path.join(here, 'icons', 'hicolor')
    for size in (16, 32, 48, 64, 128, 256):
        folder = os.path.join(icons, '%dx%d' % (size, size), 'apps')
        os.makedirs(folder, exist_ok=True)
        write_png_rows(os.path.join(folder, 'quillmere.png'), icon_rows(size))
    folder = os.path.join(icons, 'scalable', 'apps')
    os.makedirs(folder, exist_ok=True)
    write_svg(os.path.join(folder, 'quillmere.svg'))


if __name__ == '__main__':
    main()
