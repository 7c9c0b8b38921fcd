"""Objects that the brand, the backgrounds and the lobby's pictures share. They are painted with PAINTS."""

from canvas import CREAM, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, INK, RUBY, RUBY_DARK, WHITE, linear, radial
from cards import SIGNS
from pen import line, oval, patch, put, shape, star, wheel

GILT, RED, EDGE = "url(#gilt)", "url(#red)", "#4A2A08"
PAINTS = (
    linear("gilt", "#FFF3C2", GOLD, GOLD_DEEP)
    + linear("red", "#EE5443", RUBY_DARK)
    + linear("paper", WHITE, "#F6E6C4")
    + radial("halo", (GOLD_LIGHT, 0.8), ("#FFA63D", 0.3), ("#FF8A2A", 0.08), ("#FF8A2A", 0))
)


def box(x, y, width, height, radius=0):
    """The outline of a rounded rectangle about its middle."""
    w, h, r = width - 2 * radius, height - 2 * radius, radius
    turn = f"a{r} {r} 0 0 1"
    return (
        f"M{x - w / 2:g} {y - height / 2:g}h{w:g}{turn} {r} {r}v{h:g}{turn} {-r} {r}"
        f"h{-w:g}{turn} {-r} {-r}v{-h:g}{turn} {r} {-r}Z"
    )


def arch(x, top, width, bottom):
    """The outline of a pointed arch."""
    r = width / 2
    return (
        f"M{x - r} {bottom}V{top + r}C{x - r} {top + r * 0.35} {x - r * 0.3} {top + r * 0.33} {x} {top}"
        f"C{x + r * 0.3} {top + r * 0.33} {x + r} {top + r * 0.35} {x + r} {top + r}V{bottom}Z"
    )


def gold(outline, width=2):
    return shape(outline, GILT, width, EDGE)


def halo(x, y, radius):
    return patch(oval(x, y, radius), "url(#halo)")


def sparkle(x, y, size):
    return patch(star(x, y, size, 0.25, 4), "#FFF8DC")


def rosette(enamel=RED):
    """The house star, 100 across."""
    petals = wheel(patch("M0 -9Q9 -22 0 -35Q-9 -22 0 -9Z", GILT), 8)
    return gold(star(0, 0, 50), 1.2) + shape(star(0, 0, 43), enamel, 1, EDGE) + petals + gold(oval(0, 0, 6), 0.6)


def card(suit):
    """An ace, 100 by 140."""
    sign = patch(SIGNS[suit], RUBY if suit in "hd" else INK)
    face = shape(box(0, 0, 100, 140, 10), "url(#paper)", 1.6, EDGE) + line(box(0, 0, 90, 130, 6), GOLD_DEEP, 1, 0.7)
    corners = wheel(put(sign, -32, -50, 0.17), 2)
    return patch(box(-2, 2, 105, 143, 12), "#000000", 0.2) + face + corners + put(sign, 0, -4, 0.52)


def fan(suits="cdhs", spread=22):
    """Cards fanned about the origin."""
    first = -spread * (len(suits) - 1) / 2
    return "".join(put(put(card(suit), 0, -130), 0, 130, turn=first + i * spread) for i, suit in enumerate(suits))


def coin():
    """A coin seen face on, 100 across."""
    face = shape(oval(0, 0, 38), GOLD_DEEP, 2, GOLD_DARK) + shape(star(0, 0, 30), GILT, 1.5, GOLD_DARK)
    return (
        gold(oval(0, 0, 49), 2.5)
        + face
        + line(oval(0, 0, 11), GOLD_DARK, 3)
        + line("M-39 -18A43 43 0 0 1 -12 -41", WHITE, 3, 0.8)
    )


def lantern():
    """A lit lantern that hangs from the origin."""
    glass = (
        patch("M-34 62H34L44 100L26 168H-26L-44 100Z", "#FFB648") + halo(0, 115, 62) + patch(oval(0, 120, 9, 20), CREAM)
    )
    bars = line(
        "M-34 62L-44 100L-26 168M34 62L44 100L26 168M-15 62L-20 100L-11 168M15 62L20 100L11 168M-44 100H44",
        GOLD_DARK,
        4,
    )
    cap = (
        gold("M-38 64C-38 32 -8 34 0 12C8 34 38 32 38 64Z")
        + gold(box(0, 63, 84, 9, 4))
        + line(oval(0, 6, 8), GOLD_DEEP, 4)
    )
    foot = gold("M-30 166H30Q26 184 7 188L0 206L-7 188Q-26 184 -30 166Z")
    return halo(0, 115, 250) + glass + bars + cap + patch(star(0, 46, 8), GOLD_DARK) + foot


def lettering(words, size, fill=GILT, rims=((EDGE, 0.16),)):
    """Words centred on the origin's baseline, with rims from the outside in. For bitmaps only."""
    text = f'<text font-family="Lemonada" font-weight="bold" font-size="{size}" text-anchor="middle" direction="rtl" {{}}>{words}</text>'
    edges = [
        text.format(f'fill="{ink}" stroke="{ink}" stroke-width="{size * width:.1f}" stroke-linejoin="round"')
        for ink, width in rims
    ]
    return put(edges[0], 0, size * 0.05) + "".join(edges) + text.format(f'fill="{fill}"')
