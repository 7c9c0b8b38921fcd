"""The faces and headwear of the court figures. The origin is the middle of the face."""

from canvas import GOLD, GOLD_DEEP, RUBY, RUBY_DARK, TURQUOISE
from pen import along, cord, dots, line, mirrored, oval, patch, put, shape, star

LINEN, STEEL, WOOD = "#FFF9EA", "#C9D6DE", "#8A5026"
BLUE, NAVY, GREEN, PINE = "#2F62B5", "#1B2F63", "#1B8F68", "#0C5240"
PLUM, AMBER = "#6A2C7A", "#E8862B"
BLACK, BROWN, GREY = "#2B1B18", "#5A3320", "#DAD7D2"
FAIR, WHEAT, BRONZE = "#FBDCBC", "#F1C396", "#D9A06E"


def jewel(x, y, size, colour):
    return shape(star(x, y, size), GOLD, 0.9) + shape(oval(x, y, size * 0.48), colour, 0.7)


def beads(start, control, end, count, radius=2.2, colour=GOLD):
    return shape(dots(along(start, control, end, count), radius), colour, 0.7)


# Faces


def eye(lady):
    white = "M4.5 0.5Q9.5 -5.5 16 -0.5Q10 4 4.5 0.5Z"
    lid = "M4.5 0.5Q9.5 -5.5 16 -0.5" + ("L18.5 -2.5" if lady else "")
    return patch(white, "#FFFFFF") + line(white, width=0.5) + line(lid, width=1.8 if lady else 1.3)


def face(skin, lady):
    """The features sit a little to one side, which turns the head towards what the figure holds."""
    jaw = "C21 16 9 28 1 28C-8 28 -21 16 -21 -2Z" if lady else "C22 18 12 30 1 30C-11 30 -22 18 -22 -2Z"
    brow = line("M4 -7Q11 -12 18 -7", width=1.3) if lady else patch("M3 -6L4 -9.5Q13 -13 19 -6Q12 -9 3 -6Z", BLACK)
    lips = shape("M-6 18Q-2 14.5 0 16.3Q2 14.5 6 18Q0 24 -6 18Z", RUBY, 0.5) + line("M-6 18Q0 19.5 6 18", RUBY_DARK)
    features = (
        mirrored(eye(lady) + brow + patch(oval(12.5, 10, 5, 3.5), RUBY, 0.22 if lady else 0.1))
        + patch(dots([(-9.3, -0.6), (10.9, -0.6)], 2.7), BLACK)
        + patch(dots([(-8.5, -1.4), (11.7, -1.4)], 0.8), "#FFFFFF")
        + line("M2 2Q2 6 3.5 9.5Q1 12 -2 10.5" if lady else "M1.5 -3Q2 4 5 9.5Q1 13 -3.5 10.5", BROWN)
        + (lips if lady else line("M-5.5 19Q0 22 6 18.5", RUBY_DARK, 1.5))
    )
    ears = "" if lady else mirrored(shape(oval(22, 3, 3.5, 6), skin))
    shadow = patch("M-21 -10C-22 14 -12 26 -3 28C-13 20 -18 8 -16 -10Z", WOOD, 0.16)
    return ears + shape("M-21 -2C-24 -34 24 -34 21 -2" + jaw, skin) + shadow + put(features, 1)


def moustache(colour):
    return put(mirrored(shape("M0 13Q5 11 9 14Q14 16.5 18 12Q16 20 8 18Q3 17.5 0 15.5Z", colour, 0.8)), 1)


def beard(colour, length, width=20):
    outline = (
        f"M-22 2Q-{width + 5} {length - 16} 1 {length}Q{width + 6} {length - 16} 22 2"
        "Q19 15 11 16Q9 24 1 24Q-7 24 -9 16Q-19 15 -22 2Z"
    )
    strands = "".join(
        f"M{x} {29 - abs(x) * 0.5}Q{x} {length - 14} {x * 0.45 + 1} {length - 5 - abs(x) * 0.5}"
        for x in (-13, -6, 1, 8, 14)
    )
    return shape(outline, colour) + line(strands, "#8C7F78", 0.8) + moustache(colour)


def goatee(colour):
    return shape("M-8 24Q1 28 10 24Q8 36 1 41Q-6 36 -8 24Z", colour) + moustache(colour)


def tresses(colour):
    lock = shape(
        "M0 -22Q-4 -10 -19 -6Q-22 12 -15 26Q-11 40 -20 52Q-19 60 -24 66Q-34 52 -27 34Q-33 10 -27 -12Q-20 -31 0 -30Z",
        colour,
    )
    shine = line("M-7 -21Q-16 -14 -23 -10M-25 4Q-26 18 -21 30Q-20 42 -25 52", "#9A7660", 0.8)
    earring = shape("M-22 10l4 8l-4 6l-4 -6Z", GOLD, 0.8)
    return mirrored(lock + shine + earring)


def face_veil(colour):
    hem = beads((-18, 31), (1, 56), (19, 31), 9, 1.8)
    return patch("M-21 7Q1 4 22 7L19 30Q1 54 -18 30Z", colour, 0.92) + line("M-21 7Q1 4 22 7", GOLD, 1.6) + hem


# Headwear


def plume(colour, x, y, turn):
    feather = shape("M0 0C-9 -10 -7 -24 9 -28C5 -22 10 -10 0 0Z", colour, 1) + line("M0 0Q-1 -15 6 -25", width=0.6)
    return put(feather, x, y, turn=turn)


def turban(cloth, stripe, gem, scale=1):
    left = shape("M14 -44C-10 -56 -40 -44 -35 -22Q-33 -9 -22 -4Q-12 -14 6 -17Z", cloth)
    right = shape("M-8 -15Q-6 -38 14 -48C40 -44 42 -14 22 -4Q14 -14 -8 -15Z", cloth)
    left_folds = line("M-29 -11Q-20 -24 -4 -25M-33 -23Q-22 -35 1 -34M-28 -37Q-14 -45 7 -42", stripe, 2)
    right_folds = line("M-2 -18Q8 -36 25 -42M9 -16Q18 -29 32 -33M19 -11Q26 -20 34 -22", stripe, 2)
    return put(left + left_folds + right + right_folds + jewel(0, -26, 8, gem), 0, 12 * (scale - 1), scale)


def crown(cap, gem):
    dome = shape("M-24 -24C-30 -60 30 -60 24 -24Z", cap) + jewel(0, -55, 5, gem)
    points = shape(
        "M-23 -14L-32 -44Q-22 -40 -18 -31Q-19 -40 -14 -46Q-8 -40 -8 -32"
        "Q-8 -44 0 -50Q8 -44 8 -32Q8 -40 14 -46Q19 -40 18 -31Q22 -40 32 -44L23 -14Z",
        GOLD,
    )
    band = shape("M-24 -10L-26 -22Q0 -29 26 -22L24 -10Q0 -17 -24 -10Z", GOLD_DEEP)
    pearls = shape(dots([(-32, -45), (-14, -47), (14, -47), (32, -45)], 2.4), LINEN, 0.8)
    return (
        dome
        + points
        + band
        + pearls
        + beads((-19, -17), (0, -22), (19, -17), 5, 2.6, gem)
        + shape(oval(0, -35, 3, 5), gem, 0.7)
    )


def headcloth(cloth, check, rope):
    fall = shape("M0 -42Q-27 -42 -31 -14Q-33 14 -44 44Q-36 58 -24 66Q-16 40 -22 14Q-24 -10 0 -17", cloth)
    weave = along((-25, -8), (-24, 24), (-25, 54), 9) + along((-28, -8), (-30, 24), (-36, 48), 9)
    checks = patch("".join(star(x, y, 2.6, 0.7, 4) for x, y in weave + [(-6, -37), (-14, -35)]), check)
    ropes = cord("M-27 -19Q0 -28 27 -19", rope, 4) + cord("M-25 -26Q0 -35 25 -26", rope, 4)
    return mirrored(fall + checks) + ropes + mirrored(cord("M10 -30V-22", GOLD, 3))


def helmet():
    mail = shape("M-24 -14L-31 30Q-24 37 -14 36Q-21 14 -20 -12Z", STEEL)
    rings = line(
        dots([p for x in (-23, -27) for p in along((x / 2 - 11, -4), (x, 14), (x + 2, 30), 8)], 1.6), NAVY, 0.5
    )
    dome = shape("M-24 -16C-28 -40 -6 -42 0 -60C6 -42 28 -40 24 -16Z", STEEL)
    flutes = line("M0 -56V-22M-2 -50Q-14 -34 -13 -22M2 -50Q14 -34 13 -22", GOLD_DEEP, 1.5)
    band = (
        shape("M-26 -9V-20Q0 -27 26 -20V-9Q0 -16 -26 -9Z", GOLD) + beads((-20, -16), (0, -21), (20, -16), 7, 1.7, RUBY)
    )
    return mirrored(mail + rings) + plume(RUBY, -2, -50, -85) + dome + flutes + band


def short_hair(colour):
    return mirrored(shape("M-20 6Q-28 -6 -23 -22L0 -24V-17Q-12 -16 -18 -10Z", colour))


def fez():
    hat = (
        shape("M-23 -16L-18 -50Q0 -56 18 -50L23 -16Q0 -22 -23 -16Z", RUBY)
        + patch("M-22 -17L-17 -49L-10 -51L-13 -19Z", RUBY_DARK, 0.5)
    )
    tassel = (
        line("M0 -53Q-24 -58 -27 -36", width=1.8)
        + shape("M-27 -38L-34 -16H-24Z", BLACK)
        + shape(oval(-27, -37, 2.6), GOLD, 0.8)
    )
    return short_hair(BLACK) + hat + line("M-21 -22Q0 -28 21 -22", GOLD, 2.4) + tassel


def coin_cap(colour, height):
    cap = shape(f"M-25 -18L-19 {-height}Q0 {-height - 9} 19 {-height}L25 -18Q0 -27 -25 -18Z", colour)
    trim = cord("M-25 -19Q0 -28 25 -19", GOLD, 3) + cord(f"M-19 {-height}Q0 {-height - 9} 19 {-height}", GOLD, 2)
    return (
        cap + trim + jewel(0, -14 - height / 2, height / 6, TURQUOISE) + beads((-23, -13), (0, -22), (23, -13), 9, 2.5)
    )


def diadem(gem):
    petal = "M0 -22Q-11 -36 0 -52Q11 -36 0 -22Z"
    petals = "".join(
        put(put(shape(petal, GOLD, 1.1) + shape(oval(0, -37, 2.2, 4), gem, 0.6), 0, -8, size), 0, 8, turn=turn)
        for turn, size in ((-40, 0.85), (40, 0.85), (-20, 0.93), (20, 0.93), (0, 1.04))
    )
    return (
        petals
        + cord("M-24 -16Q0 -33 24 -16", GOLD_DEEP, 4)
        + beads((-22, -17), (0, -32), (22, -17), 9, 1.6, LINEN)
        + jewel(0, -16, 4, gem)
    )


def veil(colour):
    """Hangs behind the head and over the shoulders."""
    cloth = shape("M0 -38C-44 -38 -32 10 -56 56L-40 70H40L56 56C32 10 44 -38 0 -38Z", colour)
    return cloth + mirrored(line("M-22 -28C-36 -14 -32 16 -50 54", GOLD, 2))
