"""The hub menu: a tile and a wide picture for each game, and the button that leads back to it."""

from backgrounds import DEFINITIONS, tiles
from canvas import (
    CREAM,
    GOLD_DEEP,
    GOLD_LIGHT,
    INK,
    RUBY,
    TURQUOISE,
    WALNUT_DARK,
    WHITE,
    linear,
    radial,
    render_centred,
    save_centred,
)
from lobby import stack
from pen import dots, line, mirrored, oval, patch, put, shape, star
from props import EDGE, GILT, PAINTS, arch, box, fan, gold, halo, lantern, lettering

PIPS = {2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}
PIPS[5] = PIPS[4] + [(0, 0)]


def pips(count, y, step, colour):
    return patch(dots([(i * step, y + j * step) for i, j in PIPS[count]], step * 0.4), colour)


def ivory(outline):
    return put(shape(outline, "#C9AE7C", 2, EDGE), 0, 8) + shape(outline, "url(#paper)", 2, EDGE)


def dice():
    return put(ivory(box(0, 0, 104, 104, 20)) + pips(5, 0, 26, INK), -52, -14, turn=-16) + put(
        ivory(box(0, 0, 104, 104, 20)) + pips(3, 0, 26, RUBY), 54, 18, turn=14
    )


def dominoes():
    def domino(top, bottom):
        return (
            ivory(box(0, 0, 76, 148, 12))
            + line("M-28 0H28", GOLD_DEEP, 3)
            + pips(top, -36, 18, INK)
            + pips(bottom, 36, 18, INK)
        )

    return put(domino(2, 4), -68, 10, turn=-20) + put(domino(4, 3), 68, 10, turn=20) + put(domino(5, 3), 0, -6)


def pawns():
    def pawn(colour):
        body = shape("M-10 -24Q-12 16 -34 46Q-40 62 0 62Q40 62 34 46Q12 16 10 -24Z", colour, 2.5, EDGE) + gold(
            box(0, -18, 40, 10, 5)
        )
        return body + shape(oval(0, -46, 25), colour, 2.5, EDGE) + patch(oval(-8, -55, 8, 6), WHITE, 0.6)

    return put(pawn(TURQUOISE), -72, 14, 0.95) + put(pawn(CREAM), 72, 14, 0.95) + put(pawn(RUBY), 0, 6, 1.25)


GAMES = {
    "qorva": ("قورفا", ("#22A37C", "#06342A"), fan("cdhs", 17)),
    "tarneeb": ("طرنيب", ("#4A86E0", "#12224F"), fan("sdch", 17)),
    "pirune": ("بيرون", ("#DB4A3C", "#4F0E0C"), dice()),
    "elvondri": ("إلفوندري", ("#A25CC8", "#2E1044"), dominoes()),
    "ivrel": ("إيفريل", ("#EE9A36", "#64280A"), pawns()),
}


def ground(outline, colours):
    return PAINTS + DEFINITIONS + radial("ground", *colours) + patch(outline, "url(#ground)") + tiles(outline, 0.16)


def tile(title, colours, emblem):
    plate = box(0, 0, 464, 464, 64)
    niche = shape(arch(0, -208, 360, 150), "url(#ground)", 5, GILT) + halo(0, -40, 190)
    name = lettering(
        title, min(100, 590 // len(title)), rims=((WALNUT_DARK, 0.3), (GOLD_DEEP, 0.22), (WALNUT_DARK, 0.16))
    )
    return (
        ground(plate, colours)
        + niche
        + line(plate, EDGE, 16)
        + line(plate, GILT, 11)
        + put(emblem, 0, -40, 1.3)
        + put(name, 0, 160)
    )


def description(colours, emblem):
    seal = halo(0, 0, 330) + line(star(0, 0, 250) + star(0, 0, 232), GOLD_LIGHT, 3, 0.5)
    sides = mirrored(
        line("M370 -270V-210", GOLD_DEEP, 3)
        + put(lantern(), 370, -210, 0.85)
        + put(stack(0, 0, 6) + stack(40, 14, 3), 310, 175, 1.8)
    )
    return ground(box(0, 0, 960, 540), colours) + seal + sides + put(emblem, 0, -15, 1.9)


def floating_button():
    squares = "".join(box(x, y, 24, 24, 6) for x in (-15, 15) for y in (-15, 15))
    return (
        PAINTS
        + linear("plum", "#9450B4", "#35124A")
        + gold(oval(0, 0, 61))
        + shape(oval(0, 0, 52), "url(#plum)", 2, EDGE)
        + gold(squares, 1)
    )


def make():
    for name, (title, colours, emblem) in GAMES.items():
        render_centred(f"hub/tile_{name}", 480, 480, tile(title, colours, emblem))
        render_centred(f"hub/description_{name}", 960, 540, description(colours, emblem), "jpg")
    save_centred("hub/floating_button", 128, 128, floating_button())
