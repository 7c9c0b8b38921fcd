"""The deck: 52 faces and the back, 250 by 350, and the suit signs."""

from attire import jewel
from canvas import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, RUBY_DARK, TURQUOISE, linear, radial, save_centred
from courts import FIGURES
from pen import dots, line, mirrored, oval, patch, put, shape, star, wheel

WIDTH, HEIGHT = 250, 350
COLOURS = dict.fromkeys("sc", "#1D1614") | dict.fromkeys("hd", "#CF2820")
COURT_GROUNDS = {"s": "#D9E6F2", "h": "#FCE3D4", "d": "#FCEBBE", "c": "#DCEEDB"}

# Each sign fits a box of 100 around the origin.
SIGNS = {
    "s": (
        "M0 -50C10 -30 45 -14 45 12C45 36 16 40 5 22Q6 42 18 50H-18"
        "Q-6 42 -5 22C-16 40 -45 36 -45 12C-45 -14 -10 -30 0 -50Z"
    ),
    "h": "M0 48C-10 26 -47 6 -47 -21C-47 -52 -8 -54 0 -25C8 -54 47 -52 47 -21C47 6 10 26 0 48Z",
    "d": "M0 -52Q17 -23 41 0Q17 23 0 52Q-17 23 -41 0Q-17 -23 0 -52Z",
    "c": "M-11 -8A22 22 0 1 1 11 -8L7 -2A22.5 22.5 0 1 1 4 18Q5 42 18 50H-18Q-5 42 -4 18A22.5 22.5 0 1 1 -7 -2Z",
}

# The middle line of each index, 36 by 54 around the origin.
GLYPHS = {
    "2": "M-16 -14C-15 -32 16 -32 16 -12C16 2 -12 12 -16 27H17",
    "3": "M-14 -27H15L-2 -6C23 -8 23 27 -1 27Q-12 27 -17 19",
    "4": "M9 27V-27L-18 12H19",
    "5": "M14 -27H-12L-14 -3C2 -13 17 -4 17 10C17 29 -8 32 -16 20",
    "6": "M11 -26C-8 -30 -17 -12 -17 9C-17 33 17 33 17 10C17 -11 -13 -11 -17 7",
    "7": "M-17 -27H17Q0 -2 -4 27",
    "8": "M0 -3C-19 -4 -19 -27 0 -27C19 -27 19 -4 0 -3C-23 -2 -23 27 0 27C23 27 23 -2 0 -3Z",
    "9": "M-11 26C8 30 17 12 17 -9C17 -33 -17 -33 -17 -10C-17 11 13 11 17 -7",
    "10": "M-23 -22L-16 -27V27M11 -27C0 -27 0 -14 0 0S0 27 11 27S22 14 22 0S22 -27 11 -27Z",
    "j": "M-1 -27H17M10 -27V11C10 32 -16 32 -16 13",
    "q": "M0 -27C-15 -27 -18 -14 -18 -1S-15 25 0 25S18 12 18 -1S15 -27 0 -27ZM3 11L20 30",
    "k": "M-15 -27V27M16 -27L-14 6M-3 -5L18 27",
    "a": "M-19 27L0 -27L19 27M-12 11H12",
}

# Pips from the middle of the card. Those in the first list appear again, turned over, in the lower half.
TOP = [(-27, -116), (27, -116)]
SIDES = [(-27, 0), (27, 0)]
PIPS = {
    "2": ([(0, -100)], []),
    "3": ([(0, -100)], [(0, 0)]),
    "4": (TOP, []),
    "5": (TOP, [(0, 0)]),
    "6": (TOP, SIDES),
    "7": (TOP, [*SIDES, (0, -58)]),
    "8": ([*TOP, (0, -58)], SIDES),
    "9": ([(-27, -124), (27, -124), (-27, -47), (27, -47)], [(0, 0)]),
    "10": ([(-27, -126), (27, -126), (0, -81), (-27, -36), (27, -36)], []),
}

# The pips stand in a pointed niche, which keeps them apart from the indices.
NICHE = (
    "M0 -168Q14 -158 40 -158Q56 -158 56 -142V142Q56 158 40 158Q14 158 0 168"
    "Q-14 158 -40 158Q-56 158 -56 142V-142Q-56 -158 -40 -158Q-14 -158 0 -168Z"
)

# The picture's frame, which steps around the two indices.
FRAME = (
    "M-46 -163H103Q113 -163 113 -153V22Q113 32 103 32H66Q56 32 56 42V153Q56 163 46 163H-103"
    "Q-113 163 -113 153V-22Q-113 -32 -103 -32H-66Q-56 -32 -56 -42V-153Q-56 -163 -46 -163Z"
)


def sign(suit, x, y, size, colour=None):
    return put(patch(SIGNS[suit], colour or COLOURS[suit]), x, y, size / 100)


def glyph(rank, colour, width=9.5):
    return line(GLYPHS[rank], colour, width)


def both_ways(name, half):
    return f'<g id="{name}">{half}</g><use xlink:href="#{name}" transform="rotate(180)"/>'


def blank():
    paper = linear("paper", "#FFFFFF", "#FBF3E0")
    return (
        paper
        + '<rect x="-124" y="-174" width="248" height="348" rx="17" '
        'fill="url(#paper)" stroke="#8F7B5C" stroke-width="2"/>'
    )


def index(suit, rank):
    return put(glyph(rank, COLOURS[suit]), -89, -130, 0.94) + sign(suit, -89, -68, 50)


def pips(suit, rank):
    paired, single = PIPS[rank]
    size = {"2": 76, "3": 76, "9": 48, "10": 47}.get(rank, 50)
    panel = shape(NICHE, "#FFF5DA", 1.5, "#E3BE6C")
    halves = both_ways("pips", "".join(sign(suit, x, y, size) for x, y in paired))
    return panel + halves + "".join(sign(suit, x, y, size) for x, y in single)


def ace(suit):
    colour = COLOURS[suit]
    finial = shape(
        "M0 -146Q13 -126 4 -116Q20 -122 22 -108Q10 -110 0 -88Q-10 -110 -22 -108Q-20 -122 -4 -116Q-13 -126 0 -146Z",
        GOLD,
        1.2,
        GOLD_DARK,
    )
    scrolls = mirrored(line("M4 -88Q30 -112 42 -92Q46 -78 34 -78Q27 -80 32 -87", GOLD_DEEP, 2.5))
    petals = wheel(
        shape("M-13 -68Q-13 -80 0 -86Q13 -80 13 -68Z", GOLD, 1, GOLD_DARK) + patch(oval(0, -77, 2.4), colour), 16
    )
    medallion = shape(oval(0, 0, 70), "#FFF9EA", 4, colour) + line(oval(0, 0, 65), GOLD, 1.5)
    inlay = put(line(SIGNS[suit], GOLD_LIGHT, 1.8), 0, -1, 0.76) + patch(star(0, -2, 13, 0.55), GOLD_LIGHT)
    return (
        both_ways("finial", finial + scrolls + patch(oval(0, -125, 3, 7), colour))
        + put(petals + medallion + sign(suit, 0, 0, 100) + inlay, scale=0.95)
    )


def court(suit, rank):
    halo = patch(star(10, -88, 64), "#FFFFFF", 0.6) + line(star(10, -88, 64), GOLD, 1.2)
    figure = both_ways("figure", halo + put(FIGURES[suit + rank].draw(), 12, -89))
    sash = shape("M-113 -8H113V8H-113Z", FIGURES[suit + rank].robe, 1) + line("M-112 -7H112M-112 7H112", GOLD, 2)
    studs = mirrored(patch("".join(star(x, 0, 4.5) for x in range(28, 110, 15)), GOLD_LIGHT))
    clasp = shape(star(0, 0, 19), GOLD, 1) + shape(oval(0, 0, 11.5), "#FFFFFF", 0.8) + sign(suit, 0, 0, 15)
    return patch(FRAME, COURT_GROUNDS[suit]) + figure + sash + studs + clasp + line(FRAME, GOLD_DEEP, 2)


def face(suit, rank):
    picture = ace(suit) if rank == "a" else pips(suit, rank) if rank in PIPS else court(suit, rank)
    return blank() + picture + both_ways("index", index(suit, rank))


def back():
    ground = radial("ground", "#B92E27", "#6A1315")
    field = '<rect x="-114" y="-164" width="228" height="328" rx="10" fill="url(#ground)"/>'
    cells = [(x, y) for x in range(-80, 81, 40) for y in range(-120, 121, 40)]
    stars = "".join(star(x, y, 20) for x, y in cells)
    lattice = (
        patch(stars, "#4A0C10", 0.45)
        + line(stars, GOLD, 1.4)
        + patch("".join(star(x, y, 8, 0.5) for x, y in cells), GOLD_DEEP)
    )
    border = line("M-100 -140H100V140H-100Z", GOLD, 2) + line("M-108 -158H108V158H-108Z", GOLD, 2.5)
    frieze = patch("".join(star(x, y, 5.5, 0.55, 4) for x in range(-96, 97, 16) for y in (-149, 149)), GOLD_LIGHT)
    petal = shape("M0 -50Q13 -32 0 -14Q-13 -32 0 -50Z", GOLD, 1, GOLD_DARK) + patch(oval(0, -33, 2.5, 6), RUBY_DARK)
    medallion = (
        put(shape(star(0, 0, 78), GOLD_DEEP, 2, GOLD_LIGHT), turn=22.5)
        + shape(star(0, 0, 80), "#0C4A4A", 4, GOLD)
        + line(star(0, 0, 69), GOLD_LIGHT, 1.2)
        + wheel(patch(dots([(0, -44)], 3.2), TURQUOISE), 8, 22.5)
        + wheel(petal, 8)
        + jewel(0, 0, 18, TURQUOISE)
    )
    return blank() + ground + field + lattice + border + frieze + medallion


def token(suit):
    metal = linear("metal", GOLD_LIGHT, GOLD_DEEP) + radial("ivory", "#FFFFFF", "#F6E6C4")
    rim = shape(oval(0, 0, 62), "url(#metal)", 2, GOLD_DARK) + wheel(patch(star(0, -56, 3.4), GOLD_DARK), 16)
    return (
        metal + rim + shape(oval(0, 0, 50), "url(#ivory)", 2, GOLD_DARK) + sign(suit, 0, 2 if suit == "h" else -1, 66)
    )


def make():
    for suit in SIGNS:
        save_centred(f"suits/{suit}", 108, 108, sign(suit, 0, 0, 100))
        save_centred(f"suits/token_{suit}", 128, 128, token(suit))
        for rank in GLYPHS:
            save_centred(f"cards/{suit}{rank}", WIDTH, HEIGHT, face(suit, rank))
    save_centred("cards/cardback", WIDTH, HEIGHT, back())
