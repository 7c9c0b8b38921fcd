"""The six tables, seen from above: felt in a walnut rail studded with brass; and the medallion in gold thread."""

from canvas import GOLD, GOLD_DARK, GOLD_LIGHT, radial, render_centred
from pen import line, mirrored, oval, patch, put, star, wheel

WIDTH, HEIGHT = 1920, 1080

# Under the lamp, half way out and at the rail.
FELTS = [
    ("#2B6CB8", "#17437F", "#0A1F45"),
    ("#AD2F35", "#7A1822", "#3A0911"),
    ("#7646A6", "#4B2573", "#220F3B"),
    ("#1B98A0", "#0E646E", "#052F38"),
    ("#56606B", "#333A43", "#14171C"),
    ("#1A8A68", "#0E5C46", "#052C23"),
]

FILTERS = """
<filter id="nap" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.6" numOctaves="2" seed="4"/>
  <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.37 0 0 0 -0.11"/>
</filter>
<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.004 0.16" numOctaves="3" seed="9"/>
  <feColorMatrix values="0 0 0 0 0.1  0 0 0 0 0.04  0 0 0 0 0  1.7 0 0 0 -0.55"/>
  <feComposite in2="SourceAlpha" operator="in"/>
</filter>
<filter id="shade"><feGaussianBlur stdDeviation="18"/></filter>
<filter id="sheen"><feGaussianBlur stdDeviation="3"/></filter>
<radialGradient id="outwards"><stop offset="0.3"/><stop offset="0.8" stop-color="#FFFFFF"/></radialGradient>
"""


def edge(inset):
    """The table's outline, that far in from the rim of the picture."""
    x, y, r = WIDTH / 2 - inset, HEIGHT / 2 - inset, 104 - inset
    turn = f"A{r} {r} 0 0 1"
    return (
        f"M{r - x} {-y}H{x - r}{turn} {x} {r - y}V{y - r}{turn} {x - r} {y}"
        f"H{r - x}{turn} {-x} {y - r}V{r - y}{turn} {r - x} {-y}Z"
    )


EVERYTHING = f"M{-WIDTH / 2} {-HEIGHT / 2}h{WIDTH}v{HEIGHT}h{-WIDTH}Z"


def damask():
    """Stars woven into the cloth, fading out where the cards are played."""
    tile = (
        line(star(48, 48, 48) + star(48, 48, 26, 0.55), "#FFFFFF", 1.6)
        + patch("".join(star(x, y, 9, 0.5, 4) for x in (0, 96) for y in (0, 96)), "#FFFFFF")
    )
    return (
        f'<pattern id="damask" width="96" height="96" patternUnits="userSpaceOnUse">{tile}</pattern>'
        f'<mask id="rim">{patch(EVERYTHING, "url(#outwards)")}</mask>'
        f'<g mask="url(#rim)">{patch(EVERYTHING, "url(#damask)", 0.08)}</g>'
    )


def medallion(colour, points=12):
    petal = line("M0 -176Q52 -116 0 -52Q-52 -116 0 -176ZM0 -146Q20 -116 0 -86Q-20 -116 0 -146Z", colour, 2)
    bud = mirrored(line("M0 -292Q4 -278 16 -272Q26 -262 14 -254Q6 -252 8 -260", colour, 2))
    rings = line(
        oval(0, 0, 250) + oval(0, 0, 228) + star(0, 0, 226, 0.8, points) + star(0, 0, 46, 0.7, points), colour, 2.5
    )
    return (
        rings
        + wheel(petal, points)
        + wheel(bud, points * 2)
        + wheel(patch(star(0, -239, 6, 0.5, 4), colour), points * 6)
    )


def rail():
    outside = f'<path d="{EVERYTHING}{edge(0)}" fill-rule="evenodd" fill="#170B06"/>'
    wood = line(edge(19), "#6A3C20", 42)
    inlay = (
        f'<path d="{edge(19)}" fill="none" stroke="{GOLD}" stroke-opacity="0.75" '
        'stroke-width="7" stroke-linecap="round" stroke-dasharray="0.1 43.9"/>'
    )
    return (
        f'<g filter="url(#shade)">{patch(EVERYTHING, "none")}{line(edge(30), "#000000", 64, 0.8)}</g>{outside}{wood}'
        f'<g filter="url(#grain)">{patch(EVERYTHING, "none")}{wood}</g>'
        f'<g filter="url(#sheen)">{line(edge(25), "#E0A468", 8, 0.3)}{line(edge(1), "#000000", 10, 0.7)}</g>'
        + inlay + line(edge(40), GOLD_DARK, 6) + line(edge(39), GOLD, 2)
    )


def table(lit, middle, dark):
    cloth = radial("cloth", lit, middle, dark) + patch(EVERYTHING, dark) + patch(oval(0, -90, 1250, 900), "url(#cloth)")
    return FILTERS + cloth + damask() + f'<path d="{EVERYTHING}" filter="url(#nap)"/>' + rail()


def make():
    for number, felt in enumerate(FELTS):
        render_centred(f"PlayBackgrounds/{number}", WIDTH, HEIGHT, table(*felt), "jpg")
    # Apart from the tables, which stretch with the screen: it stays round, and under the trick.
    thread = f'<g opacity="0.18">{put(medallion("#000000"), 0, 2)}</g><g opacity="0.26">{medallion(GOLD_LIGHT)}</g>'
    render_centred("table/medallion", 600, 600, thread)
