"""What the court figures hold. The origin is the hand."""

from attire import AMBER, BROWN, GREEN, LINEN, NAVY, STEEL, WOOD, beads, jewel
from canvas import GOLD, GOLD_DEEP, RUBY, RUBY_DARK, TURQUOISE
from pen import OUTLINE, cord, dots, line, oval, patch, put, shape, star


def scimitar():
    blade = (
        shape("M-4 -14C-2 -50 -4 -80 -16 -116C6 -98 16 -60 5 -14Z", STEEL)
        + line("M1 -18C5 -52 3 -78 -7 -102", "#FFFFFF", 1.6)
    )
    return (
        blade
        + cord("M0 -12V14", RUBY_DARK, 5)
        + cord("M-13 -9Q-10 -15 0 -14Q10 -13 13 -19", GOLD, 4)
        + jewel(0, 16, 5, RUBY)
    )


def sceptre():
    head = shape("M0 -116C4 -104 14 -102 13 -91Q11 -80 0 -78Q-11 -80 -13 -91C-14 -102 -4 -104 0 -116Z", GOLD)
    return (
        cord("M0 -80V24", GOLD, 4)
        + head
        + shape(oval(0, -92, 5.5, 7), RUBY, 0.8)
        + beads((0, -74), (0, -50), (0, -26), 3, 4.5, GOLD_DEEP)
    )


def astrolabe():
    plate = shape(oval(0, -92, 18), GOLD) + shape(oval(0, -92, 13.5), NAVY, 0.8) + line(star(0, -92, 12), GOLD)
    return (
        cord("M0 -76V24", WOOD, 4)
        + shape(oval(0, -113, 3.5), GOLD)
        + plate
        + cord("M-10 -82L10 -102", LINEN, 1.6)
        + shape(oval(0, -72, 4.5), GOLD)
    )


def falcon():
    tail = shape("M4 -22L19 8L10 11L-2 -16Z", BROWN)
    body = shape("M-11 -60C-12 -76 9 -77 9 -60C20 -44 14 -18 2 -13C-14 -16 -19 -42 -11 -60Z", LINEN)
    wing = (
        shape("M3 -55C20 -54 22 -28 18 -6C4 -18 -6 -44 3 -55Z", WOOD)
        + line("M6 -44Q8 -28 15 -16M12 -46Q15 -34 16 -26", GOLD, 0.9)
    )
    hood = shape("M-11 -65C-9 -77 10 -76 9 -57Q3 -56 1 -61L-3 -55L-5 -63Z", BROWN, 1)
    beak = shape("M-10 -67Q-19 -66 -17 -57Q-14 -61 -10 -60Z", GOLD, 0.9)
    speckles = patch(dots([(-9, -48), (-4, -44), (-10, -39), (-4, -35), (-8, -29), (-2, -25)], 1.2), BROWN)
    looks = shape(oval(-4, -66, 2.4), GOLD, 0.5) + patch(oval(-4.3, -66, 1.3), OUTLINE)
    return put(tail + cord("M-4 -16V-6M3 -14V-6", GOLD, 2) + body + wing + hood + beak + speckles + looks, 0, 0, 1.15)


def rose():
    leaves = shape("M1 -26Q18 -28 18 -46Q3 -42 1 -26ZM1 -38Q-14 -38 -15 -54Q-2 -52 1 -38Z", GREEN, 1)
    petals = "".join(put(shape(oval(0, -8, 8, 7), RUBY, 1), turn=72 * i) for i in range(5))
    heart = shape(oval(0, 0, 7.5), RUBY_DARK, 1) + line("M0 0q3 -1 2 3q-5 3 -6 -3q2 -6 8 -3", "#F58F7E")
    return cord("M0 16Q3 -30 0 -60", GREEN, 2) + leaves + put(petals + heart, 0, -72, 1.1)


def peacock_fan():
    feather = (
        shape("M0 0Q-13 -36 0 -48Q13 -36 0 0Z", GREEN, 1)
        + shape(oval(0, -35, 4, 5.5), GOLD, 0.5)
        + patch(oval(0, -34.5, 2.3, 3.2), NAVY)
    )
    return (
        cord("M0 16V-40", GOLD, 3)
        + "".join(put(feather, 0, -42, turn=t) for t in (-28, 28, -14, 14, 0))
        + jewel(0, -44, 7, RUBY)
    )


def lantern():
    glass = (
        shape("M-14 -66H14L10 -36H-10Z", "#FFE08A")
        + line("M-5 -66L-4 -36M5 -66L4 -36")
        + patch("M0 -58Q6 -46 0 -42Q-6 -46 0 -58Z", AMBER)
    )
    brass = shape(
        "M-16 -66Q-14 -78 -4 -82L0 -92L4 -82Q14 -78 16 -66ZM-12 -36H12Q10 -28 0 -26Q-10 -28 -12 -36Z", GOLD_DEEP
    )
    return (
        cord("M0 14V-28", GOLD, 3)
        + glass
        + brass
        + line(oval(0, -96, 4), GOLD_DEEP, 2)
        + beads((-9, -71), (0, -73), (9, -71), 3, 1.8, TURQUOISE)
    )


def coffee_pot():
    spout = shape("M-7 -36Q-18 -40 -17 -54Q-20 -58 -26 -56Q-20 -66 -12 -58Q-11 -48 -5 -47Z", GOLD, 1.1)
    body = shape("M-12 -9Q-19 -22 -6 -40L-9 -54Q-6 -62 -2 -64L0 -78L2 -64Q6 -62 9 -54L6 -40Q19 -22 12 -9Z", GOLD)
    bands = line("M-9 -54H9M-6 -40H6M-13 -15H13") + jewel(0, -26, 6, GREEN)
    return put(
        cord("M8 -52Q26 -54 13 -24", GOLD_DEEP, 2.2) + spout + body + bands + cord("M-17 -8H17", GOLD_DEEP, 2),
        0,
        0,
        1.1,
    )


def spear():
    tassel = shape("M0 -86L-9 -62Q0 -58 9 -62Z", RUBY, 1)
    return (
        cord("M0 -86V24", WOOD, 3.5)
        + tassel
        + shape("M0 -122Q14 -98 0 -86Q-14 -98 0 -122Z", STEEL)
        + line("M0 -114V-88")
        + shape(oval(0, -84, 4), GOLD)
    )


def oud():
    belly = shape("M0 -46C10 -36 24 -20 22 0C20 24 -20 24 -22 0C-24 -20 -10 -36 0 -46Z", "#EDBB72")
    neck = (
        shape("M-3.5 -40V-84H3.5V-40Z", BROWN)
        + cord("M0 -84L10 -100", WOOD, 6)
        + line("M-3 -94L10 -86M1 -100L14 -92", width=1.8)
    )
    return put(
        belly
        + neck
        + shape(star(0, -18, 8), BROWN, 0.6)
        + cord("M-8 6H8", BROWN, 2)
        + line("M-2 -82V5M2 -82V5", LINEN, 0.6),
        -2,
        -4,
    )


def bow():
    arrow = line("M-9 20V-78", WOOD, 2) + shape("M-9 -94l5 16h-10Z", STEEL, 1)
    return (
        line("M4 -110V24", width=0.8)
        + cord("M0 -118Q4 -104 12 -92Q26 -60 2 -14V24", WOOD, 4)
        + cord("M16 -78V-64", GOLD, 4)
        + arrow
    )


def banner():
    flag = shape("M-10 -108Q6 -114 26 -104L14 -88L26 -70Q6 -78 -10 -70Z", GREEN) + shape(star(2, -91, 8), GOLD, 0.7)
    return put(flag + cord("M-10 -112L4 24", WOOD, 3.5) + shape(oval(-10.5, -116, 4), GOLD), -1)
