"""What belongs to the run itself: the start, the markers and the things to smash."""

import random

import numpy as np

from art import palette as p
from art.models import lands, scenery
from art.models.mesh import fuse, join
from art.models.shapes import (ball, block, box, by_ring, chequers, cone, cylinder, faces,
                               lathe, oval, panel, patch, rounded, star, tube)

PAINT_Y = 0.03
RUNNER_START_Z = -20
FESTIVE = (p.RED, p.YELLOW, p.TEAL, p.PINK, p.BLUE)


def _on_ground(shape):
    return shape.turned(x=-90).at(y=PAINT_Y)


def start_line():
    """A take-off board up to z = 0 and chequers beyond, under an arch that clears the camera."""
    bow = [(5.4 * np.cos(angle), 4.4 + 4.6 * np.sin(angle), 0)
           for angle in np.linspace(0, np.pi, 12)]
    path = [(5.4, 0, 0), (5.4, 2.2, 0), *bow, (-5.4, 2.2, 0), (-5.4, 0, 0)]
    line = _on_ground(chequers(10, 3, 0.8, p.INK, p.WHITE).scaled(1, 1.3, 1)).at(z=1.56)
    board = (_on_ground(panel(8, 0.7, p.LIME)).at(z=-0.35)
             + _on_ground(panel(8, 1.3, p.YELLOW)).at(z=-1.35))
    arch = tube(path, 0.6, 6, by_ring(p.WHITE, p.RED), capped=False)
    small_star = star(0.8, p.GOLD).turned(z=-22).at(2.5, 8.7, -0.7)
    return join([line, board, arch, small_star.paired(),
                 cylinder(0.85, 0.6, 6, p.BLUE).at(5.4).paired().grounded(),
                 star(1.5, p.YELLOW).at(0, 9.7, -0.5)])


def _bunting(start, end, flags):
    """Flags on a sagging line between two points."""
    points = np.linspace(start, end, flags + 1)
    points[:, 1] -= 0.7 * np.sin(np.linspace(0, np.pi, flags + 1))
    return faces(([a, b, (a + b) / 2 - (0, 0.7, 0)], FESTIVE[index % len(FESTIVE)])
                 for index, (a, b) in enumerate(zip(points, points[1:]))).two_sided()


def _fence(length):
    """A white rail fence from the origin along +z."""
    posts = [lathe([(0.12, 0), (0.12, 0.95), (0, 1.1)], 4, p.WHITE).at(z=z)
             for z in np.arange(0, length + 0.1, 3)]
    rails = [box(0.06, 0.14, length, p.CREAM).at(0, y, length / 2) for y in (0.4, 0.78)]
    return join(posts + rails).shaded(0.12)


def _spectator(colour, skin):
    body = lathe([(0.36, 0), (0.26, 0.6)], 4, colour)
    head = lathe([(0.2, 0.58), (0.34, 0.75), (0.34, 1), (0, 1.25)], 5, by_ring(skin, skin, p.BROWN))
    return join([body, head, panel(0.06, 0.1, p.INK).at(0.1, 0.88, 0.285).paired()])


def _stand(chance):
    """Three rows of spectators under an awning, looking towards +z."""
    rows = [block(7, 0.6 * (row + 1), 1.1, (p.BLUE, p.SKY)[row % 2]).at(z=-1.1 * row)
            for row in range(3)]
    crowd = [_spectator(chance.choice(FESTIVE), chance.choice((p.SKIN, p.SKIN, p.WOOD)))
             .at(1.7 * seat - 2.8 + 0.55 * (row % 2), 0.6 * (row + 1), -1.1 * row)
             for row in range(3) for seat in range(4)]
    awning = join(panel(0.95, 3.8, (p.RED, p.WHITE)[index % 2]).at(0.95 * (index - 3.5))
                  for index in range(8)).two_sided().turned(x=-72).at(0, 4.3, -1.1)
    poles = (scenery.post(0.08, 4.8, p.WHITE).at(3.4, 0, -2.7)
             + scenery.post(0.08, 3.8, p.WHITE).at(3.4, 0, 0.4)).paired()
    return join([join(rows).grounded().shaded(), *crowd, awning, poles])


def _backdrop():
    """Closes the view behind the first chunk."""
    lawn = panel(1400, 500, p.GRASS).turned(x=-90).at(z=-lands.HALF_LENGTH - 250)
    return lawn + join(scenery.hill(p.GREEN, p.LIME).scaled(50, height, 30).at(x, 0, z)
                       for x, z, height in ((0, -125, 16), (-62, -135, 26), (66, -140, 30)))


def _tents():
    shadow = patch(3.5, 3.5, p.darker(p.GRASS, 0.22), 8).at(y=scenery.FLAT_Y)
    pitches = ((p.PURPLE, 9.4, -1, 25), (p.TEAL, -8.4, 17, -25), (p.PINK, -9.4, -4, -30))
    return join((scenery.tent(colour) + shadow).turned(y=turn).at(x, 0, z)
                for colour, x, z, turn in pitches)


def _trackside():
    """The fence, the bunting and the balloons on the +x side."""
    bunch = ((p.RED, 13, 1), (p.YELLOW, -2, 1.15), (p.SKY, -14, 1))
    balloons = join(scenery.toy_balloon(colour).scaled(size).turned(z=lean, y=70 * lean)
                    for colour, lean, size in bunch)
    return join([_fence(27).at(5.4, 0, -29), balloons.at(5.4, 0, -10),
                 *(scenery.post(0.09, 4.4, p.WHITE).at(5.5, 0, z) for z in (-26, -13)),
                 _bunting((5.5, 4.4, -26), (5.5, 4.4, -13), 12),
                 _bunting((5.5, 4.4, -13), (5.4, 5, 0), 12)])


def _starting_pad(chance):
    """A round pad for the waiting runner, with confetti strewn around it."""
    pad = lathe([(1.15, 0), (1.02, 0), (0.86, 0), (0, 0)], 16, by_ring(p.WHITE, p.YELLOW, p.TEAL))
    confetti = [_on_ground(panel(0.07, 0.12, chance.choice((*FESTIVE[1:], p.WHITE))))
                .turned(y=chance.uniform(0, 180)).at(z=1.35 + index * 0.05).turned(y=137.5 * index)
                for index in range(60)]
    return join([pad.at(y=PAINT_Y), *confetti]).at(z=RUNNER_START_Z)


def start_camp():
    """The fair around the run-up, in world coordinates."""
    chance = random.Random("camp")
    flowers = [scenery.flower(chance.choice(lands.BLOSSOM)).scaled(chance.uniform(0.6, 0.9))
               .at(side * chance.uniform(4.7, 5.1), 0, z + chance.random())
               for side in (-1, 1) for z in range(-18, -2, 2)]
    return join([_tents(), *flowers, _trackside().paired(), _backdrop(), _starting_pad(chance),
                 _stand(chance).turned(y=-140).at(8, 0, 16)])


def _board(width, height, frame):
    """A blank navy sign whose faces are 0.1 m from its middle."""
    face = panel(width, height, p.NAVY).at(z=0.1).around(2)
    return rounded(width + 0.26, height + 0.26, 0.17, 0.08, frame) + face


def distance_marker():
    """A line across the track with a sign to the runner's left, away from the camera."""
    return join([_on_ground(panel(8, 0.25, p.WHITE)), _board(1.5, 0.6, p.WHITE).at(1.3, 2),
                 scenery.post(0.07, 1.6, p.WHITE).at(1.3)])


def best_marker():
    """A golden gate with a sign and a star."""
    pole = lathe([(0.3, step * 1.1) for step in range(7)], 6, by_ring(p.GOLD, p.WHITE))
    side = join([pole.at(4.9), ball(0.5, p.RED, 6, 4).at(4.9, 6.9),
                 _bunting((4.9, 6.2, 0), (2.3, 6.2, 0), 3)])
    return join([_on_ground(chequers(16, 2, 0.5, p.GOLD, p.WHITE)), side.paired(),
                 box(9.8, 0.12, 0.12, p.GOLD).at(y=6.25), _board(4.4, 1.5, p.GOLD).at(y=6.2),
                 star(0.9, p.YELLOW).at(y=7.7)])


def landing_ring():
    """A flat ring of radius 1, outlined to show on snow too."""
    return lathe([(1, 0), (0.97, 0), (0.86, 0), (0.83, 0)], 28, by_ring(p.INK, p.YELLOW))


def landing_target():
    """A flat bull's-eye of radius 0.6."""
    return lathe([(0.6, 0), (0.42, 0), (0.22, 0), (0, 0)], 16, by_ring(p.WHITE, p.BLUE))


def _crate():
    frame = p.mix(p.WOOD, p.SAND, 0.45)
    side = join([panel(0.16, 1.35, frame).turned(z=45).at(0, 0.6, 0.585),
                 panel(0.9, 0.16, frame).at(0, 0.08, 0.6), panel(0.9, 0.16, frame).at(0, 1.12, 0.6),
                 block(0.17, 1.22, 0.17, frame).at(0.53, 0, 0.53)])
    return block(1.14, 1.18, 1.14, p.mix(p.WOOD, p.BROWN, 0.4)) + side.around(4)


def _barrel():
    profile = [(0.42, 0), (0.5, 0.25), (0.53, 0.37), (0.56, 0.65), (0.53, 0.93), (0.5, 1.05),
               (0.42, 1.3)]
    return lathe(profile, 8, by_ring(p.RED, p.WHITE, p.RED), top=True)


def _traffic_cone():
    profile = [(0.36, 0.08), (0.26, 0.4), (0.17, 0.68), (0.07, 1)]
    foot = block(0.85, 0.08, 0.85, p.ORANGE)
    return foot + lathe(profile, 8, by_ring(p.ORANGE, p.WHITE), top=True)


def _hay_bale():
    straps = block(0.08, 0.92, 0.94, p.BROWN).at(0.4).paired()
    return rounded(1.6, 0.9, 0.9, 0.12, p.mix(p.YELLOW, p.SAND, 0.4)).at(y=0.45) + straps


def _snowman():
    face = (oval(0.045, 0.055, p.INK, 5).at(0.12, 1.42, 0.33).paired()
            + cone(0.07, 0.35, 4, p.ORANGE).turned(x=90).at(0, 1.3, 0.3))
    arms = tube([(0.4, 0.75, 0), (0.95, 1.2, 0)], 0.04, 3, p.BROWN).paired()
    return fuse(ball(0.58, p.SNOW).at(y=0.5), ball(0.36, p.SNOW).at(y=1.32), arms,
                scenery.facing_runner(face), cylinder(0.33, 0.13, 8, p.RED).at(y=1),
                lathe([(0.38, 1.58), (0.23, 1.62), (0.25, 1.95)], 6, p.NAVY, True, True))


def _barrier():
    plank = join(box(0.4, 0.36, 0.08, (p.RED, p.WHITE)[index % 2]).at(0.4 * (index - 3), 0.9)
                 for index in range(7))
    leg = block(0.12, 1.15, 0.14, p.SILVER) + block(0.16, 0.1, 0.7, p.SLATE)
    return plank + leg.at(1.1).paired()


def obstacles():
    """The things that stand on the track to be smashed, by name."""
    builders = {"Crate": _crate, "Barrel": _barrel, "Cone": _traffic_cone, "HayBale": _hay_bale,
                "Snowman": _snowman, "Barrier": _barrier}
    return {name: build().grounded().shaded(0.15) for name, build in builders.items()}
