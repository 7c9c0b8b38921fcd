"""Ink-outlined shapes and symmetries: the drawing hand of the cards and the table's emblems."""

import math

OUTLINE = "#24130B"


def shape(outline, fill, width=1.3, ink=OUTLINE):
    return f'<path d="{outline}" fill="{fill}" stroke="{ink}" stroke-width="{width}" stroke-linejoin="round"/>'


def patch(outline, fill, opacity=1):
    return f'<path d="{outline}" fill="{fill}"' + (f' fill-opacity="{opacity}"/>' if opacity < 1 else "/>")


def line(outline, colour=OUTLINE, width=1.1, opacity=1):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
        'stroke-linejoin="round"' + (f' stroke-opacity="{opacity}"/>' if opacity < 1 else "/>")
    )


def cord(outline, colour, width):
    """A thick line with an ink edge."""
    return line(outline, OUTLINE, width + 2.2) + line(outline, colour, width)


def oval(x, y, rx, ry=None):
    """The outline of a circle or an ellipse."""
    half = f"a{rx:.4g} {ry or rx:.4g} 0 1 0"
    return f"M{x - rx:.1f} {y:.1f}{half} {2 * rx:.4g} 0{half} {-2 * rx:.4g} 0Z"


def dots(points, radius):
    return "".join(oval(x, y, radius) for x, y in points)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(x, y, radius, waist=0.765, points=8):
    """The outline of a star; by default the one that two squares make."""
    corners = ((radius * (waist if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return polygon((x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners)


def along(start, control, end, count):
    """Points spread over a quadratic curve."""
    steps = (i / (count - 1) for i in range(count))
    return [
        tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, control, end)) for t in steps
    ]


def put(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:.5g} {y:.5g}) rotate({turn:.5g}) scale({scale:.4g})">{body}</g>'


def mirrored(half):
    """A drawing and its reflection in the vertical axis."""
    return f'{half}<g transform="scale(-1 1)">{half}</g>'


def wheel(spoke, count, phase=0):
    """A drawing repeated around the origin."""
    return "".join(put(spoke, turn=phase + 360 * i / count) for i in range(count))
