"""The twelve court figures, from the waist up. The origin is the middle of the face; the waist is at y = 84."""

from dataclasses import dataclass

from attire import (
    AMBER, BLACK, BLUE, BRONZE, BROWN, FAIR, GREEN, GREY, LINEN, NAVY, PINE, PLUM, STEEL, WHEAT, WOOD, beads, beard,
    coin_cap, crown, diadem, face, face_veil, fez, goatee, headcloth, helmet, jewel, moustache, plume, short_hair,
    tresses, turban, veil,
)
from canvas import GOLD, GOLD_DEEP, RUBY, RUBY_DARK, TURQUOISE
from pen import along, cord, dots, line, mirrored, patch, put, shape, star
from regalia import (
    astrolabe, banner, bow, coffee_pot, falcon, lantern, oud, peacock_fan, rose, sceptre, scimitar, spear,
)


@dataclass
class Figure:
    skin: str
    robe: str
    tunic: str
    head: str
    holds: str
    veil: str = ""  # a lady's

    def draw(self):
        hand = shape("M-9 -5Q-2 -10 7 -7Q10 1 7 8Q-2 11 -9 7Z", self.skin) + line("M0 -3H8M0 1H8M0 5H7", BROWN, 0.7)
        sleeve = shape("M-8 -7Q-24 0 -30 26H2Q-6 18 -6 9Z", self.tunic) + cord("M-9 -6Q-11 3 -6 11", GOLD, 3)
        arm = put(self.holds + sleeve + hand, 64, 58)
        return self.veil + self.body() + face(self.skin, bool(self.veil)) + self.head + arm

    def body(self):
        neck = shape("M-9 20V34L-16 40L0 58L16 40L9 34V20Z", self.skin) + patch("M-9 24V31Q0 37 9 31V24Z", WOOD, 0.25)
        tunic = shape(f"M-14 35Q0 {62 if self.veil else 48} 14 35L34 44V84H-34V44Z", self.tunic)
        if self.veil:
            trim = (
                beads((-11, 37), (0, 52), (11, 37), 7, 1.8, LINEN)
                + beads((-17, 46), (0, 76), (17, 46), 9)
                + jewel(0, 68, 7, self.robe)
            )
        else:
            trim = (
                line("M-13 38Q0 50 13 38M0 45V84", GOLD, 3)
                + line("M-12 56H12M-12 65H12M-12 74H12", GOLD, 2)
                + beads((0, 56), (0, 65), (0, 74), 3)
            )
        robe = shape("M-15 34C-34 42 -58 42 -64 60L-71 84H-16Q-24 58 -15 34Z", self.robe)
        brocade = [(-36, 51), (-48, 54), (-42, 63), (-55, 65), (-34, 71), (-48, 74), (-61, 76)]
        stars = patch("".join(star(x, y, 3.8, 0.5, 4) for x, y in brocade), GOLD)
        lapel = (
            cord("M-18 37Q-26 58 -20 82", GOLD, 6.5)
            + patch(dots(along((-19, 41), (-25, 58), (-20.5, 78), 7), 1.5), RUBY_DARK)
        )
        return neck + tunic + trim + mirrored(robe + stars + lapel)


FIGURES = {
    "sk": Figure(
        WHEAT,
        NAVY,
        RUBY,
        beard(GREY, 56) + put(crown(NAVY, RUBY), 0, -22, 0.72) + turban(LINEN, GOLD_DEEP, BLUE, 0.95),
        scimitar(),
    ),
    "hk": Figure(WHEAT, RUBY, NAVY, short_hair(BLACK) + beard(BLACK, 48) + crown(RUBY_DARK, TURQUOISE), sceptre()),
    "dk": Figure(
        BRONZE,
        RUBY_DARK,
        LINEN,
        beard(BLACK, 40, 24) + put(crown(LINEN, RUBY), 0, -16, 0.78) + headcloth(LINEN, GOLD, GOLD),
        falcon(),
    ),
    "ck": Figure(
        FAIR,
        PINE,
        AMBER,
        beard("#FFFFFF", 64, 24) + put(crown(RUBY, GREEN), 0, -24, 0.7) + turban(GREEN, GOLD, RUBY, 1.02),
        astrolabe(),
    ),
    "sq": Figure(
        WHEAT,
        NAVY,
        TURQUOISE,
        tresses(BLACK) + face_veil(BLUE) + crown(BLUE, TURQUOISE),
        peacock_fan(),
        veil(BLUE),
    ),
    "hq": Figure(FAIR, RUBY, LINEN, tresses(BROWN) + diadem(RUBY), rose(), veil("#F2A196")),
    "dq": Figure(BRONZE, AMBER, RUBY_DARK, tresses(BLACK) + coin_cap(RUBY, 50), lantern(), veil(LINEN)),
    "cq": Figure(
        FAIR,
        GREEN,
        PLUM,
        tresses(BLACK)
        + plume(LINEN, 0, -32, -8)
        + turban(PLUM, GOLD, GREEN, 0.82)
        + beads((-20, -9), (0, -20), (20, -9), 10, 1.7, LINEN),
        coffee_pot(),
        veil(TURQUOISE),
    ),
    "sj": Figure(BRONZE, BLUE, STEEL, moustache(BLACK) + helmet(), spear()),
    "hj": Figure(FAIR, RUBY_DARK, TURQUOISE, moustache(BROWN) + fez(), oud()),
    "dj": Figure(
        WHEAT, RUBY, BLUE, short_hair(BROWN) + plume(TURQUOISE, -2, -34, -20) + turban(AMBER, LINEN, RUBY, 0.85), bow()
    ),
    "cj": Figure(WHEAT, PINE, LINEN, goatee(BLACK) + headcloth(LINEN, RUBY, BLACK), banner()),
}
