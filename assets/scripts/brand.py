"""The logos, the app icon and the gold ornaments of the panels."""

from canvas import (
    FELT_DARK,
    GOLD,
    GOLD_DARK,
    GOLD_DEEP,
    GOLD_LIGHT,
    RUBY_DARK,
    WALNUT_DARK,
    linear,
    radial,
    render_centred,
    save_centred,
)
from pen import line, mirrored, oval, patch, put, shape, star
from props import GILT, PAINTS, box, coin, fan, gold, halo, lettering, rosette, sparkle

SCROLL = "M0 0C30 0 44 -18 66 -18C84 -18 84 4 70 4C62 4 61 -6 68 -7M30 -6C60 20 96 14 128 0H170"
LEAF = "M0 0Q10 -13 28 -8Q16 6 0 0Z"


def flourish():
    return line(SCROLL, GOLD, 3) + put(patch(LEAF, GILT), 96, 8, 1, -36) + put(patch(LEAF, GILT), 16, 0, 0.9, 52)


def logo(words, size, enamel, emblem):
    seal = linear("seal", *enamel) + put(rosette("url(#seal)"), 0, -15, 5.5)
    rims = ((WALNUT_DARK, 0.3), (GOLD_DEEP, 0.24), (RUBY_DARK, 0.19), (WALNUT_DARK, 0.05))
    wings = put(mirrored(put(flourish(), 20, 0)), 0, 258, 1.7) + put(rosette(), 0, 258, 0.75)
    glints = sparkle(-285, -150, 26) + sparkle(300, -110, 20) + sparkle(205, -235, 14)
    return PAINTS + halo(0, 0, 300) + seal + emblem + wings + put(lettering(words, size, rims=rims), 0, 118) + glints


def icon():
    ground = radial("felt", "#1FA07A", "#11684F", FELT_DARK) + shape(box(0, 0, 244, 244, 54), "url(#felt)", 9, GILT)
    return (
        PAINTS
        + ground
        + line(star(0, 0, 112), GOLD_LIGHT, 2, 0.4)
        + put(fan("dsh", 20), 0, -16, 0.92)
        + put(rosette(), 0, 62, 0.92)
    )


def corner():
    arm = line("M-30 -56H60", GOLD, 2.5) + put(flourish(), -32, -40, 0.54) + patch(oval(60, -40, 2.5), GOLD)
    bud = put(patch(LEAF, GILT), -30, -30, 1, 60)
    return PAINTS + arm + f'<g transform="matrix(0 1 1 0 0 0)">{arm}</g>' + bud + put(rosette(), -44, -44, 0.38)


def divider():
    half = put(flourish(), 20, 2) + patch("M188 0.5L290 2L188 3.5Z", GOLD) + gold(star(195, 2, 8, 0.5, 4), 0.5)
    return PAINTS + mirrored(half) + put(rosette(), scale=0.47)


def make():
    cards = put(fan(), 0, -118, 1.65)
    treasure = mirrored(put(coin(), 165, -55, 1.25, 15)) + put(fan("hsd"), 0, -118, 1.6)
    # Without it the point of the star shows between the two words, like one more letter.
    plaque = shape(box(0, 96, 870, 212, 70), WALNUT_DARK, 9, GILT)
    render_centred("brand/logo", 900, 600, logo("قورفا", 215, ("#1FA07A", FELT_DARK), cards))
    render_centred("brand/logo_tarneeb", 900, 600, logo("طرنيب", 195, ("#3F78CF", "#14275A"), cards))
    render_centred("brand/hub_logo", 900, 600, logo("ألعاب قورفا", 106, ("#9450B4", "#35124A"), treasure + plaque))
    save_centred("brand/icon", 256, 256, icon())
    save_centred("ornaments/corner", 128, 128, corner())
    save_centred("ornaments/divider", 600, 50, divider())
    save_centred("ornaments/star", 104, 104, PAINTS + rosette(GOLD_DARK))
