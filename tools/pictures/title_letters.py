"""The red lettering of the title screen.

Every word on the title screen (the game's name, the menu buttons and the
class choice) goes through letter() so that they share one face, one red and
one bevel: a bright red face that darkens downwards, a pale rim along the top
edges of the strokes and a dark red shade cast down-right, on black.

The face is P052 Bold (a Palatino cut) from Debian's fonts-urw-base35.
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_FILE = "/usr/share/fonts/opentype/urw-base35/P052-Bold.otf"

BLACK = (0, 0, 0)
RED_TOP = (255, 84, 56)      # the face at the top of the capitals
RED = (226, 28, 22)          # the face at mid height
RED_LOW = (150, 10, 12)      # the face at the baseline
RIM = (255, 176, 140)        # the lit top edges of the strokes
SHADE = (96, 4, 6)           # the shade cast down-right
EMBER = (120, 8, 4)          # the faint glow around large lettering


def font(size):
    if not os.path.exists(FONT_FILE):
        raise SystemExit(f"{FONT_FILE} is missing: apt-get install fonts-urw-base35")
    return ImageFont.truetype(FONT_FILE, size)


def cap_box(fnt):
    """Top and bottom rows of the capitals relative to the drawing origin."""
    _, top, _, bottom = fnt.getbbox("H")
    return top, bottom


def text_width(text, fnt, tracking=0):
    """Width of text set letter by letter with tracking pixels between letters."""
    if not text:
        return 0
    advances = sum(round(fnt.getlength(ch)) + tracking for ch in text[:-1])
    return advances + fnt.getbbox(text[-1])[2]


def _mask(size, text, fnt, x, y, tracking):
    """Coverage of text drawn with its first letter's origin at (x, y)."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    pen = x
    for ch in text:
        d.text((pen, y), ch, font=fnt, fill=255)
        pen += round(fnt.getlength(ch)) + tracking
    return m


def _gradient(size, top, bottom):
    """Vertical face colour: RED_TOP at row top, RED halfway, RED_LOW at row bottom."""
    w, h = size
    col = Image.new("RGB", (1, h))
    span = max(1, bottom - top)
    for yy in range(h):
        t = min(1.0, max(0.0, (yy - top) / span))
        if t < 0.5:
            a, b, u = RED_TOP, RED, t / 0.5
        else:
            a, b, u = RED, RED_LOW, (t - 0.5) / 0.5
        col.putpixel((0, yy), tuple(round(a[i] + (b[i] - a[i]) * u) for i in range(3)))
    return col.resize((w, h), Image.NEAREST)


def _translate(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def letter(img, x, cap_top, text, size, tracking=0, depth=1, glow=0):
    """Draw text onto img with the top of its capitals at row cap_top.

    depth is the length of the cast shade in pixels, glow the radius of a
    faint ember glow (0 for none); small button words keep both small so
    that they stay crisp.
    """
    fnt = font(size)
    top, bottom = cap_box(fnt)
    y = cap_top - top
    face = _mask(img.size, text, fnt, x, y, tracking)
    if glow:
        halo = face.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(glow))
        halo = halo.point(lambda v: v * 0.55)
        img.paste(Image.new("RGB", img.size, EMBER), (0, 0), halo)
    shade = Image.new("L", img.size, 0)
    for i in range(1, depth + 1):
        shade = ImageChops.lighter(shade, _translate(face, i, i))
    img.paste(Image.new("RGB", img.size, SHADE), (0, 0), shade)
    img.paste(_gradient(img.size, cap_top, cap_top + (bottom - top)), (0, 0), face)
    # A stroke's top edge is where the face starts below an empty pixel.
    rim = ImageChops.subtract(face, _translate(face, 0, 1)).point(lambda v: v * 0.6)
    img.paste(Image.new("RGB", img.size, RIM), (0, 0), rim)
    return text_width(text, fnt, tracking)


def centred(img, centre_x, text, size, tracking=0, depth=1, glow=0, cap_top=None):
    """Draw text with its middle at column centre_x, caps centred in height unless cap_top is given."""
    fnt = font(size)
    top, bottom = cap_box(fnt)
    w = text_width(text, fnt, tracking)
    if cap_top is None:
        cap_top = (img.height - (bottom - top) - depth) // 2
    return letter(img, round(centre_x - w / 2), cap_top, text, size, tracking, depth, glow)
