"""White glyphs on a grid of 24, in one round-ended stroke. The app tints them."""

from canvas import WHITE, save_centred
from pen import dots, line, oval, put, star, wheel
from props import box


def stroke(outline, width=2.2):
    return line(outline, WHITE, width)


def solid(outline):
    """A filled shape; an outline inside another is a hole."""
    return f'<path d="{outline}" fill="{WHITE}" fill-rule="evenodd"/>'


def plump(outline):
    return solid(outline) + stroke(outline, 1.6)


RING = stroke(oval(0, 0, 9.5))
SPEAKER = plump("M-10 -3H-6L-1 -7.5V7.5L-6 3H-10Z")
BUBBLE = stroke("M-6 -8.5H6Q10 -8.5 10 -4.5V1.5Q10 5.5 6 5.5H0L-5 10V5.5H-6Q-10 5.5 -10 1.5V-4.5Q-10 -8.5 -6 -8.5Z")
PERSON = plump(oval(0, -5, 4) + "M-8 9.5C-8 0 8 0 8 9.5Z")
WAVES = stroke("M-10 -3.5Q0 -12 10 -3.5M-6.7 0.5Q0 -5.3 6.7 0.5M-3.3 4.2Q0 1.4 3.3 4.2") + solid(oval(0, 8, 1.7))
LEAVE = stroke("M-2 -9H-7Q-9 -9 -9 -7V7Q-9 9 -7 9H-2M-2 0H10M5.5 -4.5L10 0L5.5 4.5")

ICONS = {
    "close": stroke("M-7 -7L7 7M7 -7L-7 7", 3),
    "back": stroke("M3.5 -8L-4.5 0L3.5 8", 3),
    "forward": stroke("M-3.5 -8L4.5 0L-3.5 8", 3),
    "check": stroke("M-8.5 0.5L-3 6L8.5 -6", 3),
    "plus": stroke("M-8 0H8M0 -8V8", 3),
    "minus": stroke("M-8 0H8", 3),
    "menu": stroke("M-9 -6.5H9M-9 0H9M-9 6.5H9", 2.8),
    "settings": stroke(oval(0, 0, 5.8), 4.4) + wheel(plump("M-1.5 -7L-1 -10H1L1.5 -7Z"), 8),
    "sound_on": SPEAKER + stroke("M3 -3.5Q5.5 0 3 3.5M6.8 -7Q12.5 0 6.8 7"),
    "sound_off": SPEAKER + stroke("M4 -3L10 3M10 -3L4 3"),
    "exit": stroke("M0 -10V-1M-5 -6.3A8.7 8.7 0 1 0 5 -6.3", 2.6),
    "home": plump("M0 -9.5L10 0H7.3V9H3V2.5H-3V9H-7.3V0H-10Z"),
    "restart": stroke("M8.3 2.5A8.6 8.6 0 1 1 7 -5M8.5 -9.5V-4H3", 2.5),
    "share": stroke("M6 -7L-6 0L6 7", 2) + solid(dots([(6, -7), (-6, 0), (6, 7)], 3.6)),
    "copy": stroke(box(2.5, 2.5, 13, 14, 2.5) + "M-9 4V-6.5Q-9 -9.5 -6 -9.5H3"),
    "paste": stroke(box(0, 1.2, 15, 17.5, 2.5) + "M-3.5 0H3.5M-3.5 4.5H1.5") + solid(box(0, -8, 8, 5.5, 2)),
    "link": put(stroke("M-2.5 -4.2H-7A4.2 4.2 0 0 0 -7 4.2H-2.5M2.5 -4.2H7A4.2 4.2 0 0 1 7 4.2H2.5M-4 0H4"), turn=-45),
    "chat": BUBBLE + solid(dots([(-4.6, -1.5), (0, -1.5), (4.6, -1.5)], 1.5)),
    "send": plump("M-10 0L9 -8.5L6.5 -2L-1 0L6.5 2L9 8.5Z"),
    "emoji": RING + solid(dots([(-3.4, -2.6), (3.4, -2.6)], 1.5)) + stroke("M-4.3 2.6Q0 7.2 4.3 2.6", 2),
    "phrases": BUBBLE + stroke("M-5 -3.7H5M-1 0.7H5", 2),
    "voice": solid(box(0, -4, 7.5, 13.5, 3.75)) + stroke("M-7 -1A7 7 0 0 0 7 -1M0 6V10M-3.5 10H3.5", 2),
    "user": PERSON,
    "users": put(PERSON, -4, 0.5, 0.82) + plump(oval(5.5, -3, 2.3) + "M6.3 8.3Q6.3 4.5 4.8 2.6Q10.8 1.8 10.8 8.3Z"),
    "edit": plump("M-9 9L-8 4.5L1.5 -5L5 -1.5L-4.5 8ZM4 -7.5L6 -9.5L9.5 -6L7.5 -4Z"),
    "search": stroke(oval(-2, -2, 7), 2.4) + stroke("M3.5 3.5L9 9", 3.2),
    "trophy": plump("M-5 -9H5V-2A5 5 0 0 1 -5 -2ZM-5 9.5L-4 7.5H4L5 9.5Z")
    + stroke("M0 3V7M-5 -7H-9.5Q-10 -1 -4.5 0M5 -7H9.5Q10 -1 4.5 0", 1.9),
    "rules": stroke("M0 -5.5Q-4 -9 -10 -7.5V7Q-4 5.5 0 9Q4 5.5 10 7V-7.5Q4 -9 0 -5.5V9"),
    "info": RING + solid(oval(0, -4.4, 1.5)) + stroke("M0 0V5", 2.5),
    "warning": stroke("M0 -9.5L10.3 8.5H-10.3ZM0 -2.8V1.6") + solid(oval(0, 5, 1.3)),
    "lock": solid(box(0, 4, 17, 13, 3) + box(0, 4, 3, 6, 1.5)) + stroke("M-4.7 -2V-5A4.7 4.7 0 0 1 4.7 -5V-2"),
    "bell": plump("M-8.5 5.5Q-6 3 -6 -2C-6 -11 6 -11 6 -2Q6 3 8.5 5.5Z") + stroke("M-2 9Q0 10.6 2 9M0 -10V-9", 2),
    "clock": RING + stroke("M0 -5.3V0L3.8 2.6"),
    "wifi": WAVES,
    "wifi_off": f'<g opacity="0.55">{WAVES}</g>' + stroke("M-8.5 -9L8.5 9", 2.5),
    "logout": LEAVE,
    "login": stroke("M2 -9H7Q9 -9 9 -7V7Q9 9 7 9H2M-10 0H3M-1.5 -4.5L3 0L-1.5 4.5"),
    "cards": put(solid(box(0, 0, 13, 19, 2) + "M0 -4.5L3.3 0L0 4.5L-3.3 0Z"), 3, 0, turn=10)
    + stroke("M-4.5 -7L-10 -5.3L-6.8 6.5", 1.9),
    "eye": stroke("M-10.5 0C-5 -9.5 5 -9.5 10.5 0C5 9.5 -5 9.5 -10.5 0Z") + solid(oval(0, 0, 3.5)),
    "play": plump("M-5.5 -8.5L9 0L-5.5 8.5Z"),
    "crown": plump("M-8 4L-10 -6L-4.5 -1.5L0 -9L4.5 -1.5L10 -6L8 4Z") + stroke("M-7.7 8.3H7.7"),
    "star": plump(star(0, 0.8, 10.3, 0.47, 5)),
    "gift": solid("".join(box(x * 5.6, -2.2, 9, 4.6, 1) + box(x * 4.8, 5.8, 7.4, 9, 1) for x in (-1, 1)))
    + stroke("M0 -5C-10 -5 -4 -15 0 -5C4 -15 10 -5 0 -5", 1.7),
    "mail": stroke(box(0, 0, 20, 15, 2.5) + "M-9 -5.5L0 1.5L9 -5.5"),
    "globe": RING + stroke(oval(0, 0, 4.2, 9.5) + "M-9.5 0H9.5", 1.7),
    "picture": stroke(box(0, 0, 20, 17, 2.5)) + solid("M-9 8V6L-3.5 -0.5L1 4.5L4.5 1.5L9 6V8Z" + oval(4, -3.3, 2)),
    "drag": solid(dots([(x, y) for x in (-3.6, 3.6) for y in (-7, 0, 7)], 2.1)),
    "robot": solid(box(0, 2.5, 17, 14, 4) + dots([(-3.6, 0.8), (3.6, 0.8)], 1.9) + box(0, 5.8, 7, 1.6, 0.8))
    + stroke("M0 -4V-8M-10.5 1V4M10.5 1V4", 1.8)
    + solid(oval(0, -8.7, 2)),
    "download": stroke("M0 -9.5V3.5M-5 -1.2L0 3.8L5 -1.2M-9 5V9H9V5", 2.4),
    "wrench": put(plump("M-2.6 -11V-6H2.6V-11C8 -8 6 -2.5 1.6 -1V10Q0 12 -1.6 10V-1C-6 -2.5 -8 -8 -2.6 -11Z"), turn=45),
    "spinner": line(oval(0, 0, 9), WHITE, 2.8, 0.25) + stroke("M0 -9A9 9 0 0 1 7.8 4.5", 2.8),
    "facebook": stroke("M5 -9H3Q-1 -9 -1 -4.5V9.5M-5 -1.5H4", 3.4),
    "google": stroke("M5.6 -6.2A8.4 8.4 0 1 0 8.4 0H1.5", 3.2),
    "apple": stroke("M-7.5 9L0 -9L7.5 9M-4.5 3.5H4.5", 3.2),
}


def make():
    for name, glyph in ICONS.items():
        save_centred(f"icons/{name}", 96, 96, put(glyph, scale=4))
