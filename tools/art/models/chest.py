"""The chest that drops at the end of a long run and shows a new hat."""

import numpy as np

from art import palette as p
from art.models.mesh import fuse, join
from art.models.rig import Clip, Joint, Model, Motion, keys, squash, turn, wave
from art.models.shapes import ball, block, by_ring, cylinder, dome, loft, panel, rounded

RIM = 0.95
JOINTS = [Joint("Root", None, (0, 0, 0)), Joint("Body", "Root", (0, 0, 0)),
          Joint("Lid", "Body", (0, RIM, -0.68)), Joint("HatSocket", "Root", (0, 0.6, 0))]
HAT_HIDDEN = Motion(scale=(0.01,) * 3)
PLANKS = (p.mix(p.BROWN, p.CLAY, 0.5), p.mix(p.BROWN, p.CLAY, 0.8))


def _body():
    planks = [block(1.9, 0.28, 1.25, PLANKS[row % 2]).at(y=0.28 * row) for row in range(3)]
    posts = block(0.22, 0.82, 0.22, p.GOLD).at(0.88, 0, 0.56).paired().around(2)
    coins = [cylinder(0.13, 0.04, 6, p.GOLD).turned(25, 80 * index)
             .at(0.22 * index - 0.66, 1.08, 0.2 * (-1) ** index) for index in range(7)]
    gems = [ball(0.17, colour, 5, 2).turned(z=50 * x).at(x, 1.2, 0.25)
            for x, colour in ((-0.5, p.TEAL), (0.1, p.RED), (0.55, p.PURPLE))]
    return fuse(*planks, posts, block(2.04, 0.14, 1.4, p.GOLD).at(y=RIM - 0.14),
                block(1.94, 0.12, 1.3, p.GOLD), *coins, *gems,
                dome(0.85, 0.25, p.YELLOW, 8, 2).scaled(1.1, 1, 0.72).at(y=RIM)).grounded().shaded()


def _vault(width, radius, paint):
    """Half a barrel lying along x."""
    rings = [[(x, radius * 0.85 * np.sin(angle), -radius * np.cos(angle))
              for angle in np.linspace(0, np.pi, 7)] for x in (-width / 2, width / 2)]
    return loft(rings, paint, bottom=True, top=True)


def _lid():
    wood = _vault(1.9, 0.64, lambda ring, side: p.darker(p.BROWN, 0.45) if side == 6
                  else PLANKS[side % 2]).at(y=0.01)
    bands = _vault(0.24, 0.71, by_ring(p.GOLD)).at(x=0.88).paired()
    lock = join([rounded(0.42, 0.5, 0.16, 0.07, p.YELLOW),
                 ball(0.075, p.INK, 6, 2).at(0, 0.04, 0.05),
                 panel(0.06, 0.16, p.INK).at(0, -0.06, 0.085)])
    return join([wood, bands, _vault(0.26, 0.69, p.GOLD), lock.at(0, -0.02, 0.74)]).at(y=RIM)


def _drop(time):
    height = keys(time, (0, 1.25), (0.15, 1.25), (0.3, 0.68), (0.55, 1.12), (0.78, 0.95), (1, 1))
    return {"Body": Motion(scale=squash(height)), "HatSocket": HAT_HIDDEN,
            "Lid": turn(keys(time, (0.3, 0), (0.5, -14), (0.7, 0)))}


def _open(time):
    height = keys(time, (0, 1), (0.18, 0.78), (0.32, 1.18), (0.5, 0.96), (0.65, 1))
    size = keys(time, (0.22, 0.01), (0.6, 2.9), (0.8, 2.5))
    rise = keys(time, (0.22, 0), (0.6, 2.6), (1, 2.3))
    rattle = 5 * wave(time, 10) * keys(time, (0.15, 1), (0.3, 0))
    return {"Body": Motion((0, 0, rattle), scale=squash(height)),
            "Lid": turn(keys(time, (0.2, 0), (0.38, -138), (0.55, -112), (0.7, -122))),
            "HatSocket": Motion((0, keys(time, (0.2, 0), (1, 360)), 0), (0, rise, 0), (size,) * 3)}


def _opened(time):
    return {"Lid": turn(-122),
            "HatSocket": Motion((0, 360 * time, 0), (0, 2.3 + 0.1 * wave(time, 2), 0), (2.5,) * 3)}


def chest():
    """The chest with its clips; the lock is towards +z."""
    return Model(_body().on("Body") + _lid().on("Lid"), JOINTS, [
        Clip("Closed", 1, lambda time: {"HatSocket": HAT_HIDDEN}), Clip("Drop", 0.6, _drop),
        Clip("Open", 1.2, _open), Clip("Opened", 3, _opened)])
