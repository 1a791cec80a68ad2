"""The hats. The origin is the top of the runner's head; a hat comes down to `BRIM` around it."""

import numpy as np

from art import palette as p
from art.models.mesh import fuse, join
from art.models.shapes import (ball, box, by_ring, by_side, circle, cone, cylinder, dome, faces,
                               hoop, lathe, loft, oval, panel, slab, star, tube)

BRIM = -0.13
FIT = 0.43


def _skullcap(paint, height=0.36):
    return dome(FIT, height, paint, 12, 4).at(y=BRIM)


def _brim(reach, colour, curl=0.0):
    """A flat ring whose edge rises by `curl` at the sides."""
    def edge(y):
        return [(x, y + curl * (x / reach) ** 2, z) for x, _, z in circle(reach, 0, 12)]
    return loft([circle(0.3, BRIM - 0.02, 12), edge(BRIM - 0.02), edge(BRIM + 0.025),
                 circle(0.38, BRIM + 0.025, 12)], colour)


def _peak(colour):
    return cylinder(0.33, 0.04, 10, colour).turned(x=-6).at(0, BRIM, 0.36)


def _cap():
    panels = _skullcap(lambda ring, side: p.WHITE if side in (10, 11, 0) and ring < 3 else p.RED)
    return join([panels, _peak(p.RED), ball(0.05, p.YELLOW, 6, 3).at(y=0.24),
                 star(0.1, p.RED).turned(x=-25).at(0, 0.02, 0.385),
                 box(0.24, 0.06, 0.03, p.WHITE).at(0, BRIM + 0.04, -0.41)])


def _crown():
    point = (slab([(-0.16, 0), (0.16, 0), (0, 0.3)], 0.05, p.GOLD)
             + ball(0.05, p.WHITE, 5, 3).at(y=0.31)).turned(x=14).at(0, 0.09, 0.385)
    gem = ball(0.06, p.TEAL, 4, 2).at(0, 0.05, 0.42)
    return join([lathe([(0.41, BRIM), (0.43, 0.1), (0.36, 0.1)], 12, p.GOLD),
                 (point + gem).around(6), dome(0.38, 0.26, p.RED, 8).at(y=0.06),
                 hoop(0.42, 0.11, 12, p.WHITE).at(y=BRIM + 0.03), star(0.11, p.YELLOW).at(y=0.42)])


def _party():
    profile = [(0.33 * (1 - step / 6), -0.04 + 0.125 * step) for step in range(7)]
    frill = ball(0.075, p.WHITE, 5, 3).at(0, -0.02, 0.32).around(12)
    return join([lathe(profile, 10, by_ring(p.PINK, p.YELLOW, p.TEAL)), frill,
                 ball(0.1, p.RED).at(y=0.72)])


def _cowboy():
    crown = lathe([(0.41, BRIM), (0.4, -0.01), (0.33, 0.28), (0.24, 0.33), (0, 0.24)], 12,
                  by_ring(p.BROWN, p.WOOD, p.WOOD, p.darker(p.WOOD, 0.15)))
    badge = star(0.1, p.YELLOW).turned(x=-12).at(0, 0.08, 0.39)
    return join([crown, _brim(0.72, p.WOOD, 0.22), badge])


def _propeller():
    blade = ball(0.2, p.RED, 6, 3).scaled(1.1, 0.12, 0.42).turned(x=25).at(0.22, 0.41)
    paint = by_side(*[p.BLUE] * 2, *[p.YELLOW] * 2, *[p.RED] * 2)
    return join([_skullcap(paint), _peak(p.GREEN), cylinder(0.025, 0.2, 5, p.SILVER).at(y=0.2),
                 blade.around(2), ball(0.055, p.YELLOW, 6, 3).at(y=0.42)])


def _viking():
    horn = tube([(0.33, 0.02, 0), (0.44, 0.05, 0), (0.58, 0.14, 0), (0.65, 0.3, 0), (0.6, 0.52, 0)],
                (0.13, 0.125, 0.105, 0.075, 0), 6, by_ring(p.GOLD, p.CREAM, p.CREAM, p.WHITE))
    helmet = _skullcap(lambda ring, side: p.GOLD if side in (5, 11) else p.SILVER, 0.42)
    return join([helmet, hoop(0.42, 0.1, 12, p.BROWN).at(y=BRIM + 0.03), horn.paired(),
                 ball(0.03, p.YELLOW, 4, 2).at(0, BRIM + 0.03, 0.46).around(12)])


def _chef():
    puff = ball(0.24, p.WHITE, 7, 4).at(0, 0.34, 0.27)
    band = lathe([(0.41, BRIM), (0.41, -0.06), (0.38, 0.25)], 12, by_ring(p.RED, p.SNOW))
    return fuse(band, ball(0.3, p.WHITE).at(y=0.4), *(puff.turned(y=60 * i) for i in range(6)))


def _pirate():
    cloth = p.lighter(p.INK, 0.1)
    edge = [(0.7, 0.02, 0), (0.6, 0.24, 0.13), (0.38, 0.31, 0.33), (0.22, 0.52, 0.45)]
    edge += [(-x, y, z) for x, y, z in edge[::-1]]
    flap = faces(([a, b, (b[0], 0, b[2]), (a[0], 0, a[2])], cloth)
                 for a, b in zip(edge, edge[1:])).two_sided()
    skull = join([panel(0.4, 0.045, p.WHITE).turned(z=25).paired().at(0, -0.06),
                  oval(0.11, 0.1, p.WHITE).at(y=0.04), panel(0.11, 0.1, p.WHITE).at(0, -0.06),
                  oval(0.028, 0.032, cloth, 6).at(0.045, 0.03, 0.008).paired()])
    side = join([flap, tube(edge, 0.04, 4, p.GOLD), skull.at(0, 0.25, 0.46)])
    return _skullcap(p.RED).scaled(0.95, 1, 0.9) + side.at(y=BRIM).around(2)


def _top_hat():
    cloth = p.lighter(p.INK, 0.12)
    crown = lathe([(0.4, BRIM), (0.39, 0.06), (0.44, 0.55)], 12, by_ring(p.RED, cloth), top=True)
    return join([crown, _brim(0.6, cloth, 0.08), box(0.16, 0.15, 0.03, p.GOLD).at(0, -0.02, 0.39),
                 panel(0.08, 0.08, p.RED).at(0, -0.02, 0.41)])


def _bunny():
    ear = ball(0.14, p.WHITE, 8, 5).scaled(1, 2.7, 0.55) + ball(0.085, p.PINK, 6, 4).scaled(
        1, 3.2, 0.55).at(z=0.045)
    return join([_skullcap(p.WHITE), hoop(0.42, 0.09, 12, p.PINK).at(y=BRIM + 0.03),
                 ear.at(y=0.33).turned(z=-14).at(0.16, 0.12).paired()])


def _wizard():
    peak = tube([(0, BRIM, 0), (0, -0.02, 0), (0, 0.3, 0), (0.04, 0.56, 0), (0.18, 0.74, 0),
                 (0.38, 0.72, 0)], (0.42, 0.39, 0.25, 0.15, 0.08, 0), 10,
                by_ring(p.GOLD, *[p.PURPLE] * 4))
    stars = star(0.09, p.YELLOW).turned(x=-24).at(0, 0.15, 0.32).around(5)
    return join([peak, _brim(0.68, p.darker(p.PURPLE, 0.15)), stars,
                 star(0.1, p.YELLOW).at(0.41, 0.68)])


def _sombrero():
    profile = [(0.3, BRIM - 0.02), (0.7, BRIM - 0.02), (0.85, 0.02), (0.78, 0), (0.68, -0.08),
               (0.58, -0.09), (0.41, -0.09), (0.37, 0.03), (0.33, 0.11), (0.22, 0.42), (0, 0.5)]
    paint = by_ring(p.GOLD, p.GOLD, p.RED, p.YELLOW, p.GREEN, p.YELLOW, p.RED, p.GREEN, p.YELLOW,
                    p.YELLOW)
    return lathe(profile, 12, paint) + ball(0.05, p.RED, 4, 2).at(0, -0.08, 0.83).around(12)


def _toadstool():
    cap = dome(0.62, 0.46, p.RED, 14, 5) + lathe([(0.3, -0.05), (0.62, 0)], 14, p.CREAM)
    spot = dome(0.11, 0.025, p.WHITE, 8, 1).at(y=0.615)
    spots = join([spot, spot.turned(x=38).around(5), spot.turned(68, 36).around(5)])
    return (cap + spots.scaled(1, 0.745, 1)).at(y=-0.09)


def _frog():
    eye = join([ball(0.16, p.GREEN), ball(0.12, p.WHITE).at(z=0.075),
                ball(0.06, p.INK, 6, 4).at(z=0.16)])
    smile = tube([(0.415 * np.sin(a), -0.04 + 0.09 * a * a, 0.405 * np.cos(a))
                  for a in np.linspace(-0.7, 0.7, 7)], 0.02, 4, p.INK)
    return join([_skullcap(p.GREEN, 0.38), _brim(0.54, p.LIME), smile,
                 eye.at(0.2, 0.25, 0.12).paired()])


def _traffic_cone():
    profile = [(0.39 - 0.06 * step, -0.04 + 0.145 * step) for step in range(6)]
    return (lathe(profile, 10, by_ring(p.ORANGE, p.WHITE), top=True)
            + box(0.88, 0.08, 0.88, p.darker(p.ORANGE, 0.12)).at(y=-0.06))


def _duck():
    eye = ball(0.035, p.INK, 5, 3).at(0.11, 0.56, 0.34).paired()
    wing = ball(0.17, p.GOLD, 6, 3).scaled(0.4, 0.75, 1.2).at(0.3, 0.18, -0.04).paired()
    return fuse(hoop(0.39, 0.17, 12, by_side(p.SKY, p.WHITE)).at(y=-0.05), eye, wing,
                ball(0.33, p.YELLOW, 10, 5).scaled(1, 0.75, 1.2).at(y=0.14),
                ball(0.2, p.YELLOW, 10, 5).at(0, 0.5, 0.18),
                ball(0.12, p.ORANGE, 6, 3).scaled(1, 0.42, 1).at(0, 0.46, 0.39),
                cone(0.15, 0.3, 6, p.YELLOW).turned(x=-45).at(0, 0.2, -0.28))


def _unicorn():
    horn = lathe([(0.11 * (1 - step / 6), 0.1 * step) for step in range(7)], 6,
                 by_ring(p.GOLD, p.CREAM)).turned(x=22).at(0, 0.14, 0.2)
    ear = cone(0.11, 0.26, 4, p.WHITE) + cone(0.07, 0.19, 4, p.PINK).at(z=0.04)
    mane = join(ball(0.13, colour, 6, 3).at(y=0.38).turned(x=-22 * index).at(y=BRIM)
                for index, colour in enumerate((p.PINK, p.PURPLE, p.SKY, p.LIME, p.YELLOW)))
    return join([_skullcap(p.WHITE), hoop(0.42, 0.08, 12, p.PURPLE).at(y=BRIM + 0.02), horn, mane,
                 ear.turned(z=-25).at(0.26, 0.1, 0.04).paired()])


def _saucer():
    hull = lathe([(0.38, BRIM), (0.7, 0.02), (0.7, 0.06), (0.34, 0.18)], 12,
                 by_ring(p.SLATE, p.PURPLE, p.SILVER))
    return join([hull, dome(0.35, 0.3, p.TEAL).at(y=0.17).faded(p.WHITE, 0.6, 0.5, 0.2),
                 ball(0.055, p.YELLOW, 5, 2).at(0, 0.12, 0.54).around(8),
                 cylinder(0.018, 0.2, 4, p.SLATE).at(y=0.45), ball(0.06, p.RED, 6, 3).at(y=0.67)])


def hats():
    """Every hat by name: "Base", the chest hats from humble to grand, and "Vip"."""
    builders = {"Base": _cap, "Party": _party, "Cowboy": _cowboy, "Propeller": _propeller,
                "Cone": _traffic_cone, "Chef": _chef, "Frog": _frog, "Viking": _viking,
                "Bunny": _bunny, "Pirate": _pirate, "Toadstool": _toadstool, "TopHat": _top_hat,
                "Sombrero": _sombrero, "Duck": _duck, "Wizard": _wizard, "Unicorn": _unicorn,
                "Saucer": _saucer, "Vip": _crown}
    return {name: build().shaded(0.1) for name, build in builders.items()}
