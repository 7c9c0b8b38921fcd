"""A majlis at night: three arches open on the town, lanterns above, cushions and a carpet below."""

import random

from canvas import CREAM, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, linear, radial, render_centred
from pen import line, mirrored, oval, patch, put, shape, star
from props import PAINTS, arch, box, halo, lantern, sparkle

SCREEN = box(0, 0, 1920, 1080)
FLOOR = 330
OPENINGS = arch(0, -490, 840, FLOOR) + arch(-710, -360, 340, FLOOR) + arch(710, -360, 340, FLOOR)
DEFINITIONS = (
    f'<pattern id="tiles" x="-45" width="90" height="90" patternUnits="userSpaceOnUse">'
    f"{line(star(45, 45, 45) + star(45, 45, 24, 0.55), GOLD, 1.6)}</pattern>"
    '<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>'
    '<filter id="shade"><feGaussianBlur stdDeviation="16"/></filter>'
    + radial("vignette", ("#000000", 0), ("#000000", 0.04), ("#0A0402", 0.3), ("#0A0402", 0.85))
)


def tiles(outline, opacity):
    return f'<path d="{outline}" fill="url(#tiles)" fill-rule="evenodd" opacity="{opacity}"/>'


def vignette():
    return patch(oval(0, 0, 1400, 900), "url(#vignette)")


def skyline(rng, base, colour):
    town, x = "", -980
    while x < 980:
        width, top = rng.randint(60, 120), base - rng.randint(20, 80)
        outline, r, kind = f"M{x} {top}h{width + 1}V{FLOOR}H{x}Z", width * 0.4, rng.random()
        if kind < 0.35:
            outline += f"M{x + width * 0.1} {top + 1}c{-r * 0.4} {-r} {r * 0.7} {-r * 1.1} {r} {-r * 1.6}c{r * 0.3} {r * 0.5} {r * 1.4} {r * 0.6} {r} {r * 1.6}Z"
        elif kind < 0.55:
            outline += f"M{x + 20} {top + 1}v-90l-6 -12h9v-36l8 -30l8 30v36h9l-6 12v90Z"
        windows = "".join(arch(x + rng.randint(12, width - 12), y, 9, y + 16) for y in (top + 14, top + 44))
        town += patch(outline, colour) + patch(windows, "#FFC566", 0.6)
        x += width
    return town


def night(sky):
    rng = random.Random(8)
    stars = "".join(
        patch(
            oval(rng.uniform(-960, 960), rng.uniform(-540, 120), rng.uniform(0.8, 2.2)),
            CREAM,
            round(rng.uniform(0.2, 0.8), 2),
        )
        for _ in range(260)
    )
    moon = halo(795, -98, 130) + put(patch("M4 -45A45 45 0 1 0 40 21A38 38 0 1 1 4 -45Z", CREAM), 818, -110)
    town = f'<g filter="url(#soft)"><g opacity="0.5">{skyline(rng, 215, sky[1])}</g>{skyline(rng, 300, sky[0])}</g>'
    return (
        linear("sky", *sky) + patch(box(0, -105, 1920, 870), "url(#sky)") + stars + moon + sparkle(-690, -120, 12) + town
    )


def arcade():
    wall = SCREEN + OPENINGS
    stone = (
        linear("wall", "#2A150D", "#5A3018", "#2A150D") + f'<path d="{wall}" fill="url(#wall)" fill-rule="evenodd"/>'
    )
    depth = f'<g filter="url(#shade)">{line(OPENINGS, "#000000", 70, 0.6)}</g>'
    beads = f'<path d="{OPENINGS}" fill="none" stroke="{GOLD}" stroke-width="9" stroke-linecap="round" stroke-dasharray="0.1 22"/>'
    moulding = line(OPENINGS, GOLD_DARK, 42) + line(OPENINGS, GOLD_DEEP, 36) + line(OPENINGS, "#35190C", 30) + beads
    return depth + stone + tiles(wall, 0.2) + moulding


def cushion(paint):
    outline = "M-100 -72Q0 -96 100 -72Q118 0 100 72Q0 92 -100 72Q-118 0 -100 -72Z"
    trim = put(line(outline, GOLD, 3, 0.7), scale=0.84) + line(star(0, 0, 46) + star(0, 0, 24, 0.55), GOLD, 3, 0.8)
    return patch(oval(0, 78, 125, 20), "#000000", 0.4) + shape(outline, f"url(#{paint})", 3, "#1A0A05") + trim


def floor(carpet):
    paints = (
        linear("floor", "#1A0C06", "#3F2214")
        + linear("carpet", *carpet)
        + radial("plush", "#B8352B", "#5E1210")
        + radial("teal", "#188578", "#083B36")
    )
    rug = "M-600 362H600L900 560H-900Z"
    weave = f'<g transform="scale(1 0.36)">{tiles("M-570 1075H570L830 1556H-830Z", 0.3)}</g>'
    borders = line(rug, GOLD_DEEP, 5, 0.7) + line("M-840 560L-574 383H574L840 560", GOLD, 2, 0.6)
    seats = (
        put(cushion("teal"), 690, 335, 0.85, -6)
        + put(cushion("plush"), 860, 370, 1.15, 9)
        + put(cushion("teal"), 960, 500, 1.2, -10)
    )
    return (
        paints
        + patch(box(0, FLOOR + 105, 1920, 220), "url(#floor)")
        + patch(rug, "url(#carpet)")
        + weave
        + borders
        + mirrored(seats)
    )


def lanterns(*places):
    return mirrored(
        "".join(line(f"M{x} -540V{y}", GOLD_DARK, 4) + put(lantern(), x, y, scale) for x, y, scale in places)
    )


def majlis(sky, carpet):
    lights = lanterns((480, -345, 0.62))
    return PAINTS + DEFINITIONS + night(sky) + arcade() + floor(carpet) + vignette() + lights


def curtain(colours, lights=((620, -400, 0.85), (810, -230, 1.1))):
    """Patterned cloth with a pool of light for the logo."""
    cloth = radial("cloth", *colours) + patch(SCREEN, colours[-1]) + patch(oval(0, -60, 1200, 800), "url(#cloth)")
    rings = "".join(
        line(star(0, -60, radius), GOLD_LIGHT, width, 0.14) for radius, width in ((470, 5), (495, 2), (720, 2))
    )
    return (
        PAINTS
        + DEFINITIONS
        + cloth
        + tiles(SCREEN + star(0, -60, 495), 0.13)
        + rings
        + vignette()
        + lanterns(*lights)
    )


def lattice():
    """Stars inlaid in a panel's wood, fading towards the middle, where its words are."""
    fade = radial("fade", "#000000", "#202020", "#FFFFFF") + patch(SCREEN, "#FFFFFF")
    fade += patch(oval(0, 0, 760, 520), "url(#fade)")
    return DEFINITIONS + f'<mask id="rim">{fade}</mask><g mask="url(#rim)">{tiles(SCREEN, 0.12)}</g>'


def make():
    render_centred("ornaments/lattice", 1350, 900, lattice())
    pictures = {
        "lobby": majlis(("#06161F", "#0A2F3C", "#14565A", "#C98A4A"), ("#3A0C0A", "#7A1A16")),
        "hub": majlis(("#120A26", "#2A1548", "#5A2760", "#D9744A"), ("#06261F", "#0C5240")),
        "loading": curtain(("#178064", "#0C5240", "#04231C")),
        "loading_hub": curtain(("#63308A", "#37184F", "#160823")),
        "celebration": curtain(("#A32A22", "#5A110D", "#1C0806"), [(840, -330, 1)]),
    }
    for name, picture in pictures.items():
        render_centred(f"backgrounds/{name}", 1920, 1080, picture, "jpg")
