"""What stands on the table besides the cards: seat frames, badges, trophies, ribbons and particles."""

import math

from canvas import (
    CREAM,
    GOLD,
    GOLD_DARK,
    GOLD_DEEP,
    GOLD_LIGHT,
    INK,
    RUBY_DARK,
    TURQUOISE,
    linear,
    render_centred,
    save_centred,
    stops,
)
from cards import glyph, sign
from pen import dots, line, mirrored, oval, patch, polygon, put, shape, star, wheel

METAL, ENAMEL = "url(#metal)", "url(#enamel)"
GOLDEN = ("#FFF3C2", GOLD, GOLD_DEEP)
SILVER = ("#FFFFFF", "#C9D2DA", "#7F8B98")
RED, TEAL, BLUE = ("#EE5443", RUBY_DARK), ("#4AD8C5", "#0E6B61"), ("#4A7FD6", "#1B2F63")
WOOD, SLATE, VIOLET = ("#7A482C", "#2A150D"), ("#6D7C93", "#2F3A4C"), ("#9450B4", "#43195A")
CONFETTI = (GOLD, "#F0564A", TURQUOISE, CREAM)


def paints(enamel, metal=GOLDEN):
    return linear("metal", *metal) + linear("enamel", *enamel)


def gilt(outline, width=1.6):
    return shape(outline, METAL, width, "#5A3608")


def ring(outer, inner, fill):
    return f'<path d="{oval(0, 0, outer)}{oval(0, 0, inner)}" fill="{fill}" fill-rule="evenodd" stroke="#3A2208"/>'


def seat_frame(enamel):
    studs = wheel(patch(star(0, -57.5, 3.6), GOLD_LIGHT), 8)
    return paints(enamel) + ring(63, 51, METAL) + ring(61, 53.5, ENAMEL) + studs


def vip_frame():
    gems = wheel(gilt(star(0, -56.5, 7), 0.8) + patch(oval(0, -56.5, 3.4), ENAMEL), 8)
    return paints(RED) + ring(62, 51, METAL) + wheel(patch(oval(0, -56.5, 1.6), GOLD_DARK), 32) + gems


def badge(enamel, picture, metal=GOLDEN):
    gloss = patch("M-42 -8A43 43 0 0 1 42 -8Q0 -22 -42 -8Z", "#FFFFFF", 0.14)
    return (
        paints(enamel, metal)
        + gilt(star(0, 0, 62, 0.87, 16))
        + shape(oval(0, 0, 46), ENAMEL, 2, "#5A3608")
        + gloss
        + picture
    )


def dealer_star():
    facets = wheel(patch("M0 0V-58L16 -39Z", GOLD_DARK, 0.35), 8)
    return (
        paints(RED)
        + gilt(star(0, 0, 61, 0.7), 3)
        + facets
        + gilt(oval(0, 0, 24))
        + shape(oval(0, 0, 17), ENAMEL)
        + patch(oval(-5, -7, 6, 4), "#FFFFFF", 0.6)
    )


def crown():
    body = gilt("M-42 28L-54 -22Q-36 -2 -25 -8Q-10 -14 0 -36Q10 -14 25 -8Q36 -2 54 -22L42 28Z", 2.5)
    band = gilt("M-44 26Q0 18 44 26V42Q0 35 -44 42Z", 2.5) + patch(dots([(-28, 32), (0, 30), (28, 32)], 4), TURQUOISE)
    pearls = shape(dots([(-54, -25), (0, -38), (54, -25)], 7), CREAM, 2, GOLD_DARK)
    return (
        paints(RED)
        + body
        + band
        + pearls
        + shape("M0 -14L10 1L0 15L-10 1Z" + dots([(-28, 9), (28, 9)], 5), ENAMEL, 1.5, GOLD_DARK)
    )


def robot():
    head = shape("M-18 -18H18Q28 -18 28 -8V16Q28 27 18 27H-18Q-28 27 -28 16V-8Q-28 -18 -18 -18Z", CREAM, 2)
    aerial = line("M0 -18V-30M-33 -1V11M33 -1V11", CREAM, 5) + patch(oval(0, -32, 6), GOLD)
    return aerial + head + patch(dots([(-12, 0), (12, 0)], 6), "#1B2F63") + line("M-9 14Q0 20 9 14", "#1B2F63", 3.5)


def night():
    moon = (
        gilt("M-8 -31A32 32 0 1 0 29 16A29 29 0 0 1 -8 -31Z")
        + line("M-25 6Q-20 12 -13 9M-9 21Q-4 24 0 22", "#5A3608", 2.2)
    )
    snores = (
        put(line("M-7 -7H7L-7 7H7", CREAM, 3.6), 20, -18, 1.1, 10)
        + put(line("M-7 -7H7L-7 7H7", CREAM, 4.4), 6, -1, 0.65, -8)
    )
    return moon + snores


def person(x, y, scale, colour):
    return put(shape(oval(0, -14, 12) + "M-21 26C-21 -5 21 -5 21 26Z", colour, 2), x, y, scale)


def padlock():
    body = gilt("M-18 -8H18Q24 -8 24 -2V22Q24 28 18 28H-18Q-24 28 -24 22V-2Q-24 -8 -18 -8Z")
    return (
        line("M-14 -8V-16A14 14 0 0 1 14 -16V-8", CREAM, 7)
        + body
        + patch(oval(0, 6, 5.5), INK)
        + line("M0 8V18", INK, 4.5)
    )


def small_card(picture):
    return (
        shape("M-16 -30H16Q21 -30 21 -25V25Q21 30 16 30H-16Q-21 30 -21 25V-25Q-21 -30 -16 -30Z", "#FFFDF6", 1.5)
        + picture
    )


ONE = "M-11 -17L3 -27V27"


def hands(count):
    """A number of hands, as that many cards with the figure on the front one."""
    behind = "".join(put(put(small_card(""), 0, -30), 0, 28, 0.84, turn) for turn in (-30, 30, -15, 15)[: count - 1])
    return (
        behind
        + small_card(put(glyph(str(count), RUBY_DARK, 11) if count > 1 else line(ONE, RUBY_DARK, 11), scale=0.66))
    )


def finish_flag():
    squares = "".join(f"M{-18 + 12 * c} {-28 + 12 * r}h12v12h-12Z" for r in range(3) for c in range(4) if (r + c) % 2)
    return put(
        shape("M-18 -28h48v36h-48Z", CREAM, 1.5) + patch(squares, INK) + line("M-20 -31V33", GOLD_LIGHT, 5),
        0,
        2,
        turn=-8,
    )


def trophy():
    handles = mirrored(line("M28 -42C62 -52 56 -4 18 2", "#5A3608", 9) + line("M28 -42C62 -52 56 -4 18 2", GOLD, 6))
    stem = gilt("M-7 8H7Q4 30 20 38H-20Q-4 30 -7 8Z") + gilt(oval(0, 17, 11, 4))
    cup = (
        gilt("M-34 -52H34C36 -10 20 12 0 13C-20 12 -36 -10 -34 -52Z")
        + gilt("M-37 -58H37Q41 -54 37 -49H-37Q-41 -54 -37 -58Z")
    )
    shine = (
        patch("M-27 -45H-20Q-21 -14 -10 3Q-28 -10 -27 -45Z", "#FFFFFF", 0.55)
        + patch("M33 -48C34 -10 19 11 0 12C18 2 25 -20 24 -48Z", GOLD_DARK, 0.3)
    )
    plinth = shape("M-27 38H27L31 57H-31Z", "#5A3320") + gilt("M-15 43H15V52H-15Z", 0.8) + gilt("M-35 56H35V62H-35Z")
    return (
        paints(RED)
        + handles
        + stem
        + cup
        + shine
        + shape(star(0, -23, 17), ENAMEL, 1.5, GOLD_DARK)
        + patch(star(0, -23, 9, 0.5), GOLD_LIGHT)
        + plinth
    )


def laurel():
    leaf = gilt("M0 0Q-7 -9 0 -20Q7 -9 0 0Z", 0.7) + line("M0 -2V-13", GOLD_DARK, 0.5)
    pairs = "".join(
        put(put(put(leaf, turn=-36) + put(leaf, turn=22), -50, 0, 0.98 - i * 0.025), turn=-76 + i * 14)
        for i in range(10)
    )
    stem = line(f"M8 53Q0 49 -12 48.5A50 50 0 0 1 {-50 * math.cos(0.9):.1f} {-50 * math.sin(0.9):.1f}", GOLD_DEEP, 2)
    return paints(RED) + mirrored(stem + pairs) + gilt(star(0, 51, 9), 0.8) + patch(oval(0, 51, 4), ENAMEL)


def medal(enamel, metal):
    ribbon = mirrored(shape("M-38 -62H-12L14 -14H-12Z", ENAMEL) + line("M-25 -60L0 -16", CREAM, 4))
    disc = (
        gilt(oval(0, 20, 41), 2)
        + line(oval(0, 20, 33), metal[2], 2.5)
        + shape(star(0, 20, 27, 0.6), metal[0], 1.5, metal[2])
    )
    return paints(enamel, metal) + ribbon + disc + put(wheel(patch("M0 0V-27L6.2 -15Z", metal[2], 0.6), 8), 0, 20)


def banner(enamel, metal):
    tail = (
        shape("M-190 -24H-252L-232 16L-252 58H-166Z", enamel[1], 3, metal[1]) + shape("M-204 42L-166 58V36Z", "#1E0C08")
    )
    cloth = shape("M-204 -46Q0 -66 204 -46V42Q0 26 -204 42Z", ENAMEL, 2)
    hems = (
        line("M-203 -44Q0 -64 203 -44M-203 40Q0 24 203 40", metal[1], 5)
        + line("M-196 -35Q0 -55 196 -35M-196 31Q0 15 196 31", metal[0], 1, 0.5)
    )
    return paints(enamel, metal) + mirrored(tail) + cloth + hems + mirrored(gilt(star(178, -4, 15, 0.6), 1))


def bubble_tail():
    """Joins a cream bubble whose gold rim ends 7 above the middle."""
    edge = f'<path d="M-16 -9L0 14L16 -9" fill="none" stroke="{GOLD_DEEP}" stroke-width="4" stroke-linejoin="round"/>'
    return '<path d="M-18 -13H18L0 14Z" fill="#FFF4DC"/>' + edge


def seek_seal():
    fan = "".join(
        put(put(small_card(sign(suit, 0, -15, 20)), 0, -52), 0, 26, 1.02, turn)
        for suit, turn in zip("cdsh", (-45, -15, 15, 45))
    )
    figure = put(line(ONE, "{0}", "{1}"), -20) + put(glyph("3", "{0}", "{1}"), 15)
    thirteen = put(figure.format("#3A0A08", 17) + figure.format(GOLD_LIGHT, 10), 1, 0, 0.9)
    return put(fan + put(badge(RED, thirteen), 0, 18, 0.72), scale=0.86)


def coin():
    return (
        paints(RED)
        + gilt(oval(0, 0, 30), 2)
        + line(oval(0, 0, 23), GOLD_DARK, 1.5)
        + shape(star(0, 0, 16), GOLD_LIGHT, 1.5, GOLD_DARK)
    )


def light(outline):
    fading = stops([(GOLD_LIGHT, opacity) for opacity in (0.95, 0.65, 0.38, 0.12, 0)])
    paint = f'<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="256">{fading}</radialGradient>'
    return paint + patch(outline, "url(#light)")


def rays():
    edges = ((math.tau * i / 16 - 0.1, math.tau * i / 16 + 0.1) for i in range(16))
    return light("".join(polygon([(0, 0), *((256 * math.cos(a), 256 * math.sin(a)) for a in ray)]) for ray in edges))


def card_shadow():
    blur = '<filter id="soft"><feGaussianBlur stdDeviation="6"/></filter>'
    return blur + '<rect x="-125" y="-175" width="250" height="350" rx="18" opacity="0.55" filter="url(#soft)"/>'


def make():
    squares = {
        "dealer_star": dealer_star(),
        "frame_plain": seat_frame(WOOD),
        "frame_us": seat_frame(TEAL),
        "frame_them": seat_frame(RED),
        "frame_vip": vip_frame(),
        "computer": badge(BLUE, robot(), SILVER),
        "sleep": badge(("#35478F", "#121A45"), night()),
        "mode_one": badge(TEAL, hands(1)),
        "mode_five": badge(BLUE, hands(5)),
        "mode_total": badge(RED, finish_flag()),
        "type_single": badge(TEAL, person(0, -1, 1.15, CREAM)),
        "type_social": badge(BLUE, mirrored(person(21, -3, 0.75, GOLD)) + person(0, 4, 1, CREAM)),
        "type_private": badge(VIOLET, padlock()),
        "trophy": trophy(),
        "laurel": laurel(),
        "medal_gold": medal(RED, GOLDEN),
        "medal_silver": medal(BLUE, SILVER),
        "seek_seal": seek_seal(),
    }
    particles = {
        "star": shape(star(0, 0, 30, 0.55), GOLD_LIGHT, 2, GOLD),
        "spark": patch(star(0, 0, 31, 0.2, 4), GOLD_LIGHT) + patch(star(0, 0, 16, 0.35), "#FFFFFF"),
        "coin": coin(),
        **{
            f"confetti_{i}": patch("M-22 -24Q0 -30 4 -22Q4 4 22 22Q4 30 -4 24Q-20 4 -22 -24Z", colour)
            for i, colour in enumerate(CONFETTI)
        },
    }
    for name, body in squares.items():
        save_centred(f"table/{name}", 128, 128, body)
    for name, body in particles.items():
        save_centred(f"table/particle_{name}", 64, 64, body)
    save_centred("table/crown", 128, 96, crown())
    save_centred("table/bubble_tail", 44, 44, bubble_tail())
    save_centred("table/banner_win", 512, 128, banner(RED, GOLDEN))
    save_centred("table/banner_lose", 512, 128, banner(SLATE, SILVER))
    render_centred("table/rays", 512, 512, rays())
    render_centred("table/glow", 512, 512, light(oval(0, 0, 256)))
    render_centred("table/card_shadow", 290, 390, card_shadow())
