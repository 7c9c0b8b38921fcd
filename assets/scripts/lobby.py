"""The lobby's illustrations, coins and badges of rank."""

from avatars import PEOPLE, figure
from canvas import (
    CREAM,
    FELT,
    GOLD,
    GOLD_DARK,
    GOLD_DEEP,
    GOLD_LIGHT,
    INK,
    RUBY,
    TURQUOISE,
    WALNUT_DARK,
    WALNUT_LIGHT,
    WHITE,
    linear,
    radial,
    save_centred,
)
from emblems import trophy
from icons import ICONS
from pen import dots, line, mirrored, oval, patch, put, shape, star, wheel
from props import EDGE, GILT, PAINTS, RED, arch, box, card, coin, fan, gold, halo, lantern, rosette, sparkle

METALS = {
    "bronze": ("#FFD2A6", "#D2854A", "#8A4A1E"),
    "silver": (WHITE, "#C9D2DA", "#7F8B98"),
    "gold": ("#FFF3C2", GOLD, GOLD_DEEP),
}
STEEL = linear("steel", WHITE, "#D5E0E8", "#8FA3B5")
FIGURES = {
    "gold": "M-7 -8L2 -15V15",
    "silver": "M-9 -7C-8 -19 10 -18 9 -6C8 2 -6 7 -9 15H10",
    "bronze": "M-8 -15H8L-1 -3C14 -4 13 16 -1 15Q-7 15 -9 11",
}


def scene(colours, picture):
    """A picture before an enamelled star, 400 by 300."""
    seal = radial("seal", *colours) + gold(star(0, 0, 146, 0.8)) + shape(star(0, 0, 137, 0.8), "url(#seal)", 2, EDGE)
    rays = wheel(patch("M0 0L-11 -108H11Z", WHITE, 0.09), 16)
    return (
        PAINTS + STEEL + seal + rays + picture + sparkle(-150, -95, 14) + sparkle(158, -78, 10) + sparkle(128, -122, 7)
    )


def table():
    top = (
        radial("baize", "#22A37C", FELT)
        + shape(oval(0, 98, 178, 42), WALNUT_LIGHT, 3, GOLD_DEEP)
        + shape(oval(0, 95, 163, 33), "url(#baize)", 2, EDGE)
    )
    return shape(oval(0, 105, 178, 42), WALNUT_DARK, 2, INK) + top


def stack(x, y, count):
    """A pile of coins seen from the side, 52 across."""
    side = shape("M-26 0V7A26 10 0 0 0 26 7V0Z", GOLD_DEEP, 1.3, EDGE) + line(
        "M-18 9V12M-9 11V14M0 11V15M9 11V14M18 9V12", GOLD_DARK, 1.2
    )
    piece = side + gold(oval(0, 0, 26, 10), 1.3) + line(oval(0, 0, 17, 6), GOLD_DEEP, 1.5)
    return "".join(put(piece, x + i * 7 % 3 - 1, y - i * 8) for i in range(count))


def robot():
    def steel(outline):
        return shape(outline, "url(#steel)", 3, "#2C3A4C")

    body = steel("M-66 90Q-68 22 -24 18H24Q68 22 66 90Z") + mirrored(gold(box(66, -38, 20, 42, 9)))
    face = (
        shape(box(0, -36, 100, 64, 26), "#12233F", 2, "#2C3A4C")
        + mirrored(line("M14 -40Q24 -58 34 -40", "#5CF2E0", 7))
        + line("M-14 -22Q0 -10 14 -22", "#5CF2E0", 5)
    )
    hat = (
        shape("M-30 -82L-23 -124Q0 -130 23 -124L30 -82Q0 -76 -30 -82Z", RED, 2.5, EDGE)
        + line("M0 -126Q32 -130 35 -106", GOLD, 3)
        + gold("M35 -110L41 -90H29Z", 1)
    )
    return body + steel(box(0, -36, 128, 98, 38)) + face + put(hat, turn=8)


def computer():
    hands = mirrored(shape(oval(46, 92, 17, 14), "url(#steel)", 3, "#2C3A4C"))
    return scene(("#5B9BF0", "#1B3578"), robot() + table() + put(fan(), 0, 58, 0.56) + hands + stack(-118, 96, 3))


def social():
    friends = (
        put(figure(PEOPLE[2]), -108, 18, 1.12, -5)
        + put(figure(PEOPLE[3]), 108, 18, 1.12, 5)
        + put(figure(PEOPLE[1]), 0, -20, 1.5)
    )
    return scene(
        ("#3FD6C0", "#0B5C55"), friends + table() + put(fan(), 0, 84, 0.46) + stack(-100, 100, 3) + stack(104, 100, 2)
    )


def key():
    bow = gold("M-6 20H6V118H-6ZM6 86H30V96H20V104H30V114H6Z") + gold(box(0, 42, 26, 9, 4))
    return bow + put(rosette(), scale=0.72)


def private_room():
    frame = gold(arch(0, -132, 176, 122)) + shape(arch(0, -117, 152, 122), "#FFD27A", 2, EDGE) + halo(0, 20, 120)
    studs = patch("".join(star(x, y, 7) for x in (36, 60) for y in (-20, 20, 60, 98)), GOLD)
    leaf = shape("M20 -98C44 -84 76 -78 76 -41V122L20 112Z", "#6A3A1E", 2.5, EDGE) + studs
    step = shape(box(0, 128, 216, 18, 6), WALNUT_LIGHT, 2.5, GOLD_DEEP)
    return scene(
        ("#B56ADB", "#431B66"),
        frame
        + mirrored(leaf)
        + step
        + put(lantern(), 0, -100, 0.3)
        + put(fan("sh"), -118, 70, 0.68)
        + put(key(), 138, 22, 1, 32),
    )


def offline():
    cloud = "M-70 62C-134 62 -132 -22 -76 -24C-70 -100 44 -108 62 -36C134 -44 140 62 72 62Z"
    face = mirrored(line("M18 -6Q30 6 42 -6", "#2C3A4C", 6)) + line("M-16 34Q0 18 16 34", "#2C3A4C", 6)
    return scene(
        ("#6D86A8", "#27344C"),
        shape(cloud, "url(#steel)", 4, "#2C3A4C")
        + face
        + shape(oval(82, 70, 46), RED, 5, GILT)
        + put(ICONS["wifi_off"], 82, 70, 2.7),
    )


def update():
    phone = (
        shape(box(0, 0, 132, 226, 22), WALNUT_DARK, 5, GILT) + patch(box(0, 0, 112, 190, 10), FELT) + halo(0, -10, 80)
    )
    progress = line("M-38 72H38", INK, 11) + line("M-8 72H38", TURQUOISE, 8)
    cards = put(card("s"), -88, 24, 0.8, -20) + put(card("h"), 88, 24, 0.8, 20)
    return scene(("#3FD6C0", "#0B5C55"), cards + phone + gold("M-17 -68H17V-12H42L0 42L-42 -12H-17Z", 3) + progress)


def cog(radius, paint):
    teeth = wheel(shape("M-12 -34L-8 -52H8L12 -34Z", paint, 2, EDGE), 8)
    return put(
        teeth + shape(oval(0, 0, 39), paint, 2, EDGE) + shape(oval(0, 0, 16), WALNUT_DARK, 4, GOLD_DARK),
        scale=radius / 52,
    )


def maintenance():
    stripes = patch("".join(f"M{x} 62h24l-22 40h-24Z" for x in range(-102, 110, 48)), RUBY)
    barrier = (
        mirrored(shape(box(92, 104, 16, 72, 3), WALNUT_LIGHT, 2, INK))
        + shape(box(0, 82, 270, 42, 6), CREAM, 3, EDGE)
        + stripes
    )
    return scene(("#F2A04A", "#8A3A12"), put(cog(50, "url(#steel)"), 70, 6) + put(cog(76, GILT), -34, -34) + barrier)


def coins():
    return (
        PAINTS
        + stack(0, 10, 8)
        + stack(-34, 28, 5)
        + stack(34, 32, 4)
        + put(coin(), -2, 32, 0.56)
        + sparkle(42, -34, 11)
    )


def podium():
    """Three steps that wait for their winners."""

    def step(name, x, height):
        block = shape(box(x, 128 - height / 2, 96, height, 8), f"url(#{name})", 2.5, EDGE)
        return linear(name, *METALS[name]) + block + put(line(FIGURES[name], EDGE, 6.5), x, 156 - height)

    steps = step("silver", 92, 72) + step("bronze", -92, 56) + step("gold", 0, 96)
    return scene(("#9A62D6", "#35195E"), steps + put(trophy(), 0, -38, 1.12))


def search():
    handle = line("M48 44L112 110", EDGE, 31) + line("M48 44L112 110", RUBY, 24) + line("M48 44L66 62", GOLD, 27)
    rim = line(oval(-8, -14, 76), EDGE, 20) + line(oval(-8, -14, 76), GILT, 15)
    query = line("M-32 -34C-32 -66 16 -66 16 -36C16 -16 -8 -18 -8 4M-8 27V27.1", "#2C3A4C", 14)
    return scene(("#3FD6C0", "#0B5C55"), handle + patch(oval(-8, -14, 76), "url(#steel)") + rim + query)


def shield(level, metal):
    outline = "M0 -54Q20 -40 42 -42C46 10 32 40 0 58C-32 40 -46 10 -42 -42Q-20 -40 0 -54Z"
    feathers = "".join(
        put(shape("M0 0Q14 -14 30 -8Q20 8 0 8Z", "url(#metal)", 1.5, EDGE), 35 - i * 5, -16 + i * 18, turn=-28 + i * 10)
        for i in range(level + 1 if level else 0)
    )
    plate = shape(outline, "url(#metal)", 2.5, EDGE) + put(
        shape(outline, metal[2], 2, EDGE) + patch("M0 -54Q20 -40 42 -42C46 10 32 40 0 58Z", INK, 0.22), scale=0.8
    )
    return (
        PAINTS
        + linear("metal", *metal)
        + mirrored(feathers)
        + plate
        + shape(star(0, -2, 27), "url(#metal)", 1.5, EDGE)
        + shape(oval(0, -2, 11), RED, 1.5, EDGE)
    )


def grade(lit):
    """Three stars, lit from the right as Arabic reads."""
    places = [star(64 - 64 * i, 3, 31, 0.52, 5) for i in range(3)]
    return PAINTS + "".join(
        gold(place) if i < lit else shape(place, WALNUT_LIGHT, 3.5, GOLD_DEEP) for i, place in enumerate(places)
    )


def vip():
    crown = (
        gold("M-34 4L-44 -40L-20 -22L0 -52L20 -22L44 -40L34 4Z")
        + gold(dots([(-44, -42), (0, -54), (44, -42)], 6))
        + shape(oval(0, -16, 7), TURQUOISE, 1.5, EDGE)
    )
    return (
        PAINTS
        + crown
        + shape(box(0, 27, 112, 54, 16), RED, 5, GILT)
        + line("M-36 14L-26 40L-16 14M-2 14V40M14 40V14H24C37 14 37 30 24 30H14", GOLD_LIGHT, 6.5)
    )


def make():
    scenes = {
        "mode_computer": computer,
        "mode_social": social,
        "mode_private": private_room,
        "offline": offline,
        "update": update,
        "maintenance": maintenance,
        "podium": podium,
        "search": search,
    }
    for name, draw in scenes.items():
        save_centred(f"lobby/{name}", 400, 300, draw())
    badges = {"coin": PAINTS + put(coin(), scale=1.24), "coins": coins(), "trophy": trophy(), "vip": vip()}
    badges |= {f"level_{level}": shield(level, metal) for level, metal in enumerate(METALS.values())}
    for name, picture in badges.items():
        save_centred(f"lobby/{name}", 128, 128, picture)
    for lit in range(4):
        save_centred(f"lobby/grade_{lit}", 198, 66, grade(lit))
