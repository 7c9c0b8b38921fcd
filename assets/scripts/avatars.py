"""Sixteen portraits, 128 across, that look right cut to a circle; and the picture shown while one loads."""

from dataclasses import dataclass

from canvas import CREAM, GOLD, GOLD_DEEP, INK, RUBY, RUBY_DARK, TURQUOISE, WALNUT_LIGHT, WHITE, linear, save_centred
from pen import along, dots, line, mirrored, oval, patch, put, shape, star
from props import box

# A skin and its shadow.
FAIR, WHEAT, BRONZE, DARK = (
    ("#FAD7B5", "#E5AE86"),
    ("#F0BF8F", "#D49864"),
    ("#D99C68", "#B57645"),
    ("#A96E45", "#85502E"),
)
BLACK, BROWN, GREY, LINEN = "#2A1C1A", "#5E3620", "#DDDAD6", "#FBF7EE"
FACE = "M-24 -12C-24 -42 24 -42 24 -12C25 10 15 26 0 26C-15 26 -25 10 -24 -12Z"
SHOULDERS = "M-54 64C-52 42 -34 38 -12 32H12C34 38 52 42 54 64Z"


def cloth(outline, colour):
    return shape(outline, colour, 1, "#3A2014")


# Headwear and hair: each gives what lies behind the face and what lies in front of it.


def ghutra(check=None):
    drape = cloth(
        "M0 -50C-26 -50 -33 -34 -35 -14C-37 10 -46 30 -44 58Q-30 56 -20 44L-18 0H18L20 44Q30 56 44 58C46 30 37 10 35 -14C33 -34 26 -50 0 -50Z",
        LINEN,
    )
    brow = cloth("M-26 6C-36 -30 -26 -50 0 -50C26 -50 36 -30 26 6Q24 -18 12 -23L0 -28L-12 -23Q-24 -18 -26 6Z", LINEN)
    folds = mirrored(line("M29 4Q30 30 37 52M25 18Q24 34 29 48", "#CFC5B2", 1.6))
    spots = (
        along((31, -20), (33, 18), (40, 51), 12)
        + along((26, 16), (27, 34), (32, 49), 6)
        + along((4, -31), (22, -27), (27, -12), 6)
        + along((3, -46), (10, -46), (16, -44), 3)
    )
    weave = mirrored(patch("".join(star(x, y, 2.9, 0.7, 4) for x, y in spots), check)) if check else ""
    return drape + folds, brow + weave + line("M-29 -30Q0 -43 29 -30M-27 -35Q0 -47 27 -35", "#1A1212", 4)


def short_hair(colour):
    hair = "M-24 -4C-33 -26 -26 -38 -18 -41C-8 -54 18 -50 25 -43L22 -39C31 -32 29 -16 24 -4Q23 -20 17 -26Q0 -20 -17 -26Q-23 -20 -24 -4Z"
    return "", patch(hair, colour) + line("M-13 -37Q0 -46 14 -42M-4 -32Q6 -37 15 -35", WHITE, 1.5, 0.2)


def curls(colour):
    return patch(dots(along((-26, -16), (0, -68), (26, -16), 8), 10), colour), patch(
        dots(along((-21, -25), (0, -40), (21, -25), 6), 7), colour
    )


def tarboush(hair):
    hat = cloth("M-22 -25L-17 -53Q0 -58 17 -53L22 -25Q0 -31 -22 -25Z", "#C22B25") + patch(
        "M10 -28L8 -55L17 -53L22 -25Z", INK, 0.2
    )
    return "", mirrored(patch("M24 -3Q29 -18 21 -29L18 -26Z", hair)) + hat + line(
        "M0 -55Q21 -58 24 -44", INK, 1.4
    ) + patch("M24 -46L29 -30H21Z", INK)


def turban(colour):
    wrap = cloth("M-26 -10C-40 -34 -24 -54 0 -53C24 -54 40 -34 26 -10Q18 -24 0 -26Q-18 -24 -26 -10Z", colour)
    return "", wrap + line(
        "M-29 -20Q-8 -42 20 -47M-28 -34Q-14 -48 4 -51M-2 -35Q18 -34 29 -20M8 -42Q22 -40 30 -31", INK, 1.4, 0.3
    )


def skullcap(colour):
    stitches = "".join(star(x, y, 3.2, 0.5) for x, y in along((-17, -30), (0, -37), (17, -30), 5))
    cap = cloth("M-25 -20L-23 -41Q0 -52 23 -41L25 -20Q0 -31 -25 -20Z", LINEN)
    return "", mirrored(patch("M24 -3L26 -22H20Z", BLACK)) + cap + patch(stitches, colour) + line(
        "M-22 -38Q0 -48 22 -38", colour, 1.6
    )


def hijab(colour, band=CREAM, coins=False):
    scarf = cloth(
        "M0 -48C-30 -48 -36 -20 -34 2C-33 18 -28 26 -36 40Q-14 64 10 58Q28 54 36 40C28 26 33 18 34 2C36 -20 30 -48 0 -48Z",
        colour,
    )
    folds = line("M-27 22Q-8 48 27 28M-28 37Q-2 56 28 39", INK, 1.6, 0.25) + patch(star(25, 26, 4.5), GOLD)
    hood = patch("M-22 -16Q0 -30 22 -16L16 -36H-16Z", band) + patch(
        "M-25 6C-34 -28 -20 -44 0 -44C20 -44 34 -28 25 6Q23 -24 0 -32Q-23 -24 -25 6Z", colour
    )
    jewels = shape(dots(along((-21, -19), (0, -32), (21, -19), 8), 2.6), GOLD, 0.6, GOLD_DEEP) if coins else ""
    return scarf + folds, hood + line("M-25 -26Q-19 -41 -4 -43", WHITE, 2, 0.3) + jewels


def long_hair(colour, flower=None):
    mane = patch(
        "M0 -46C-34 -48 -35 -14 -35 2C-36 16 -46 26 -38 42Q-28 54 -16 42Q-10 34 -10 20H10Q10 34 16 42Q28 54 38 42C46 26 36 16 35 2C35 -14 34 -48 0 -46Z",
        colour,
    )
    fringe = patch("M-25 2C-34 -34 -12 -44 4 -42C26 -42 32 -22 25 2Q22 -20 9 -28Q-2 -16 -21 -13Z", colour) + line(
        "M-22 -25Q-14 -38 0 -38", WHITE, 2, 0.2
    )
    bloom = patch(star(23, -29, 9, 0.6), flower) + patch(oval(23, -29, 3), GOLD) if flower else ""
    return mane, fringe + mirrored(line(oval(25.5, 13, 4, 5), GOLD, 1.8)) + bloom


# What is added to a face.


def moustache(colour):
    return mirrored(patch("M0 7Q6 4 11 8Q15 10 17 7Q16 15 7 13Q2 12 0 10.5Z", colour))


def beard(colour):
    return patch(
        "M-24 -3C-26 20 -14 33 0 33C14 33 26 20 24 -3Q21 10 14 11Q12 22 0 22Q-12 22 -14 11Q-21 10 -24 -3Z", colour
    ) + moustache(colour)


def goatee(colour):
    return patch("M-12 11Q-13 30 0 30Q13 30 12 11Q10 22 0 22Q-10 22 -12 11Z", colour) + moustache(colour)


def glasses(frame=INK, tint=0):
    lens = box(11, -6, 17, 14, 5.5)
    return mirrored(
        patch(lens, "#16222E", tint)
        + line(lens + "M0 -8H2.5M19.5 -8L24 -9", frame, 1.6)
        + line("M7 -4L11 -9", WHITE, 1.4, tint / 2)
    )


@dataclass
class Person:
    ground: tuple
    skin: tuple
    clothes: str
    head: tuple
    collar: str
    extras: str = ""
    brows: str = BLACK
    woman: bool = False


def thobe():
    return (
        mirrored(cloth("M0 40L12 30L15 35L5 45Z", LINEN))
        + line("M0 42V64", INK, 1, 0.3)
        + patch(dots([(3, 51), (3, 59)], 1.3), GOLD_DEEP)
    )


def cloak():
    return patch("M-13 34L0 40L13 34L16 64H-16Z", LINEN) + mirrored(line("M15 35L17 62", GOLD, 4)) + thobe()


def suit():
    return (
        patch("M-13 32L0 40L13 32L6 64H-6Z", LINEN)
        + patch("M-4 40H4L2 45L5 64H-5L-2 45Z", RUBY)
        + mirrored(line("M14 33L21 45L15 48L8 63", WHITE, 1.2, 0.3))
    )


def necklace():
    return patch(dots(along((-14, 37), (0, 57), (14, 37), 8), 2), GOLD) + patch(star(0, 52, 5), GOLD)


def features(person):
    lashes = line("M16 -7L18.5 -9.5", INK, 1.5) if person.woman else ""
    eye = (
        patch(oval(10.5, -5.5, 5.3, 4.4), WHITE)
        + patch(oval(10, -5.5, 3.5), "#4A2812")
        + patch(oval(10, -5.5, 1.9), INK)
    )
    lid = line("M5 -6Q10 -13 16 -6.5", INK, 1.5) + lashes
    brow = line("M5.5 -14.5Q11 -18 17 -14", person.brows, 1.7 if person.woman else 3)
    cheek = patch(oval(16, 5, 5, 3.4), "#F0604D", 0.28)
    smile = shape(
        "M-8 13Q0 15 8 13Q6 20.5 0 20.5Q-6 20.5 -8 13Z", "#7A1E1A", 1.8 if person.woman else 0.5, "#C8403C"
    ) + patch("M-6.5 13.8Q0 15.4 6.5 13.8L5 17H-5Z", WHITE)
    nose = line("M-3.5 4.5Q0 8 3.5 4.5M2 -3L3.5 2", person.skin[1], 1.8)
    return mirrored(eye + lid + brow + cheek) + patch(dots([(-8.8, -7), (11.2, -7)], 1.1), WHITE) + nose + smile


def figure(person):
    """Head and shoulders, without the ground."""
    light, shade = person.skin
    behind, in_front = person.head
    body = cloth(SHOULDERS, person.clothes) + patch("M-11 16V32Q0 48 11 32V16Z", shade) + person.collar
    ears = "" if behind and person.woman else mirrored(patch(oval(24.5, -1, 4.5, 6), shade))
    face = shape(FACE, light, 1, shade) + patch("M24 -12C25 10 15 26 0 26C14 20 21 6 20 -22Z", shade, 0.45)
    return body + behind + ears + face + features(person) + person.extras + in_front


TEAL, BLUE, PLUM, AMBER = ("#4FD3C0", "#12786E"), ("#6AA8F0", "#234C9A"), ("#B57AD6", "#5A2A80"), ("#FFD06A", "#DB7E1E")
ROSE, GREEN = ("#FF9C8A", "#BE3A3E"), ("#8ED67A", "#2A8246")
PEOPLE = [
    Person(BLUE, WHEAT, "#B0362C", short_hair(BLACK), thobe()),
    Person(TEAL, WHEAT, LINEN, ghutra(RUBY), thobe(), goatee(BLACK)),
    Person(AMBER, FAIR, "#124E4A", hijab("#1E9A8C"), "", woman=True),
    Person(GREEN, WHEAT, "#27365C", tarboush(GREY), suit(), moustache(GREY) + glasses(), "#9A9590"),
    Person(PLUM, BRONZE, "#D9A02E", long_hair(BLACK, WHITE), necklace(), woman=True),
    Person(ROSE, BRONZE, "#33231C", ghutra(), cloak(), beard(BLACK)),
    Person(BLUE, WHEAT, "#7A2A48", hijab("#E8708A"), "", glasses(RUBY_DARK), BROWN, True),
    Person(AMBER, DARK, "#2C6FB0", turban(LINEN), thobe(), goatee(BLACK)),
    Person(TEAL, FAIR, RUBY, long_hair(BROWN), necklace(), "", BROWN, True),
    Person(PLUM, FAIR, "#2B2F38", short_hair(BROWN), suit(), beard(BROWN), BROWN),
    Person(ROSE, BRONZE, RUBY_DARK, hijab("#2B2230", RUBY, True), "", woman=True),
    Person(BLUE, BRONZE, "#7A5230", ghutra("#2A2A30"), cloak(), beard(GREY), GREY),
    Person(GREEN, DARK, "#5A2A80", hijab("#F2B63C", "#5A2A80"), "", woman=True),
    Person(AMBER, WHEAT, "#1B7A62", curls(BLACK), thobe(), glasses(GOLD_DEEP, 0.92)),
    Person(PLUM, FAIR, "#2F5F8F", hijab(LINEN, "#B9B4AE"), "", glasses(GOLD_DEEP), "#9A9590", True),
    Person(ROSE, BRONZE, "#DCE9F2", skullcap(TURQUOISE), thobe(), moustache(BLACK)),
]


def portrait(person):
    ground = (
        linear("ground", *person.ground)
        + patch(box(0, 0, 128, 128), "url(#ground)")
        + patch(star(0, 0, 62), WHITE, 0.16)
    )
    return ground + put(figure(person), 0, 5, 1.16)


def make():
    for number, person in enumerate(PEOPLE):
        save_centred(f"ComputerAvatars/{number}", 256, 256, put(portrait(person), scale=2))
    stranger = patch(oval(0, -36, 42) + "M-74 76C-74 -4 74 -4 74 76Q0 100 -74 76Z", "#A9825A")
    save_centred("avatar", 256, 256, patch(box(0, 0, 256, 256), WALNUT_LIGHT) + stranger)
