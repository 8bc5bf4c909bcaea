#!/usr/bin/python3
"""Draws the title screen's pictures and the two story pictures.

    /usr/bin/python3 tools/pictures/title.py [repository root]

Needs python3-pil and the Debian package fonts-urw-base35 (the lettering is
set in its P052 Bold).  Writes, the same on every run:

  assets/title/Title.png     476x78   the game's name over the name of this part
  assets/title/BeginBut.png  89x31    BEGIN
  assets/title/LoadSave.png  179x30   LOAD SAVED
  assets/title/ConBut.png    213x30   BACK TO GAME
  assets/title/HelpBut.png   89x31    HELP
  assets/title/QuitBut.png   89x31    QUIT
  assets/title/Image6.png    179x146  the class choice: MAGESSA, PRIST, SLAYER
  data/Begin.Jpg             800x600  the intro: the burning village
  data/Win.Jpg               800x600  the ending: dawn over the rebuilt village
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw  # noqa: E402

import title_letters as L  # noqa: E402
import title_story  # noqa: E402

NAME = "QUILLONMERE"
PART = "PART ONE \u2022 THE SHADOW OF HEL"
CAP_TOP = 9  # top row of the name's capitals, leaving room for its glow
NAME_SIZE = 54

BUTTON_SIZE = 22
BUTTON_TRACKING = 1

# The menu buttons sit in their frame at these columns.  They are not centred
# on one line, so each word is placed in its picture so that all five words
# share one centre line in the frame, as near the title's middle as the
# narrow BEGIN button allows.
MENU_AXIS = 158
BUTTONS = [
    ("BeginBut", (89, 31), 112, "BEGIN"),
    ("LoadSave", (179, 30), 64, "LOAD SAVED"),
    ("ConBut", (213, 30), 48, "BACK TO GAME"),
    ("HelpBut", (89, 31), 120, "HELP"),
    ("QuitBut", (89, 31), 112, "QUIT"),
]

# The class words lie under click areas that start at the picture's left
# edge and cover rows 8..40, 40..64 and 72..96 of the picture.  These rows
# are the tops of their capitals: each word well inside its area, and the
# three evenly spaced.
CLASSES = [("MAGESSA", 16), ("PRIST", 46), ("SLAYER", 76)]
CLASS_LEFT = 6


def black(size):
    return Image.new("RGB", size, L.BLACK)


def diamond(draw, cx, cy, r, fill):
    draw.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=fill)


def rule(draw, x0, x1, y):
    """A thin red rule from column x0, bright, fading out towards column x1."""
    n = abs(x1 - x0)
    step = 1 if x1 >= x0 else -1
    for i in range(n + 1):
        x = x0 + i * step
        k = 1.0 - i / max(1, n)
        draw.point((x, y), fill=tuple(round(c * (0.25 + 0.75 * k)) for c in L.RED))
        draw.point((x, y + 1), fill=tuple(round(c * (0.25 + 0.75 * k)) for c in L.SHADE))


def title_picture():
    img = black((476, 78))
    fnt = L.font(NAME_SIZE)
    top, bottom = L.cap_box(fnt)
    L.centred(img, 238, NAME, NAME_SIZE, tracking=3, depth=2, glow=3, cap_top=CAP_TOP)
    name_bottom = CAP_TOP + bottom - top

    small = L.font(15)
    stop, sbottom = L.cap_box(small)
    cap_top = name_bottom + 12
    width = L.text_width(PART, small, 2)
    L.centred(img, 238, PART, 15, tracking=2, depth=1, cap_top=cap_top)

    d = ImageDraw.Draw(img)
    mid = cap_top + (sbottom - stop) // 2
    left_end = 238 - width // 2 - 10
    right_end = 238 + (width + 1) // 2 + 10
    rule(d, left_end - 4, 24, mid)
    rule(d, right_end + 4, 452, mid)
    diamond(d, left_end, mid, 3, L.RED)
    diamond(d, right_end, mid, 3, L.RED)
    return img


def button_picture(size, frame_x, word):
    img = black(size)
    L.centred(img, MENU_AXIS - frame_x, word, BUTTON_SIZE, tracking=BUTTON_TRACKING)
    return img


def class_picture():
    img = black((179, 146))
    for word, cap_top in CLASSES:
        L.letter(img, CLASS_LEFT, cap_top, word, BUTTON_SIZE, tracking=BUTTON_TRACKING)
    # A small divider under the choice, echoing the one in the title and as
    # wide as the longest word.
    d = ImageDraw.Draw(img)
    width = max(L.text_width(word, L.font(BUTTON_SIZE), BUTTON_TRACKING) for word, _ in CLASSES)
    mid, y = CLASS_LEFT + width // 2, 112
    rule(d, mid - 8, CLASS_LEFT, y)
    rule(d, mid + 8, CLASS_LEFT + width, y)
    diamond(d, mid, y, 4, L.RED)
    diamond(d, mid, y, 1, L.RIM)
    return img


def save_png(img, path):
    img.convert("RGB").save(path, optimize=True)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    title_dir = os.path.join(root, "assets", "title")
    data_dir = os.path.join(root, "data")
    os.makedirs(title_dir, exist_ok=True)
    os.makedirs(data_dir, exist_ok=True)

    save_png(title_picture(), os.path.join(title_dir, "Title.png"))
    for name, size, frame_x, word in BUTTONS:
        save_png(button_picture(size, frame_x, word), os.path.join(title_dir, name + ".png"))
    save_png(class_picture(), os.path.join(title_dir, "Image6.png"))

    title_story.begin_picture().save(os.path.join(data_dir, "Begin.Jpg"), "JPEG", quality=92, optimize=True)
    title_story.win_picture().save(os.path.join(data_dir, "Win.Jpg"), "JPEG", quality=92, optimize=True)


if __name__ == "__main__":
    main()
