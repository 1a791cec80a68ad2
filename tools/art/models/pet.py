"""The pet: a round, woolly ram with golden horns."""

from functools import partial

import numpy as np

from art import palette as p
from art.models.mesh import fuse, join
from art.models.rig import Clip, Joint, Model, Motion, blend, blink, keys, squash, turn, wave
from art.models.shapes import ball, by_ring, hoop, lathe, oval, rounded, tube

HIDE = p.mix(p.SLATE, p.PURPLE, 0.18)
LEGS = {"LegFrontL": (0.22, 0.26), "LegFrontR": (-0.22, 0.26),
        "LegBackL": (0.22, -0.3), "LegBackR": (-0.22, -0.3)}
JOINTS = [Joint("Root", None, (0, 0, 0)), Joint("Body", "Root", (0, 0.68, 0)),
          Joint("Head", "Body", (0, 0.85, 0.42)), Joint("Eyes", "Head", (0, 0.99, 0.87)),
          Joint("RamSocket", "Root", (0, 0.7, 0.9)), Joint("Tail", "Body", (0, 0.8, -0.55)),
          *(Joint(name, "Body", (x, 0.42, z)) for name, (x, z) in LEGS.items())]


def _fleece():
    puffs = [ball(0.25, (p.WHITE, p.CREAM)[(row + index) % 2], 6, 4).turned(25 * row, 40 * index)
             .at(y=reach).turned(z=60 * index + 30 * row).at(0, 0.7, z)
             for row, (z, reach) in enumerate(((0.22, 0.26), (-0.04, 0.31), (-0.32, 0.25)))
             for index in range(6)]
    core = ball(0.46, p.CREAM).scaled(1, 1, 1.3).at(0, 0.7, -0.04)
    return fuse(core, *puffs).faded(p.mix(p.PURPLE, p.WOOD, 0.5), 0.3, 0.2, 0.75)


def _horn():
    shares = np.linspace(0, 1, 11)
    angles, curls = shares * 6.6 - 0.5, 0.23 - 0.13 * shares
    path = np.column_stack([0.17 + 0.29 * shares ** 0.5, 1.02 + curls * np.cos(angles),
                            0.6 - curls * np.sin(angles)])
    ridges = by_ring(p.GOLD, p.mix(p.GOLD, p.ORANGE, 0.5))
    return tube(path, 0.125 - 0.08 * shares ** 2, 5, ridges)


def _head():
    tuft = [ball(0.14, p.WHITE, 6, 3).at(x, 1.19, z) for x, z in ((-0.09, 0.72), (0.09, 0.72),
                                                                 (0, 0.56))]
    smile = tube([(-0.08, 0.79, 0.965), (0, 0.76, 0.965), (0.08, 0.79, 0.965)], 0.012, 3, p.INK)
    return fuse(rounded(0.5, 0.5, 0.48, 0.1, HIDE, 2).at(0, 0.93, 0.63),
                rounded(0.36, 0.22, 0.24, 0.07, p.lighter(HIDE, 0.55)).at(0, 0.79, 0.84),
                ball(0.05, p.PINK, 5, 2).scaled(1.3, 0.8, 0.8).at(0, 0.86, 0.955), smile,
                hoop(0.27, 0.1, 8, p.RED).turned(x=75).at(0, 0.83, 0.46),
                ball(0.08, p.GOLD, 6, 3).at(0, 0.54, 0.6), _horn().paired(), *tuft)


def _eyes():
    eye = join([oval(0.078, 0.088, p.WHITE), oval(0.057, 0.068, p.INK).at(-0.012, 0, 0.004),
                oval(0.021, 0.021, p.WHITE, 5).at(0, 0.028, 0.008)])
    return eye.at(0.105, 1, 0.875).paired()


def _idle(time):
    return {"Body": Motion(scale=squash(1 + 0.025 * wave(time, 2))), "Eyes": blink(time, 0.6),
            "Head": turn(4 * wave(time, 2, 0.2), 14 * wave(time), 8 * wave(time, 1, 0.15)),
            "Tail": turn(0, 28 * wave(time, 6))}


def _gesture(pose, settle):
    """An idle that leaves the breathing pose for `pose` and comes back, `settle` of it each way."""
    return lambda time: blend(_idle(time), _idle(time) | pose(time),
                              keys(time, (0, 0), (settle, 1), (1 - settle, 1), (1, 0)))


def _standing(height, lift=0.0):
    """The body squashed to `height`, and the root lowered to match so that the hooves stay put."""
    return {"Root": Motion(move=(0, lift - 0.68 * (1 - height), 0)),
            "Body": Motion(scale=squash(height))}


def _graze(time):
    """Crops the grass with a few tugs, then looks up and chews."""
    # Tipped forward, and raised and moved on to keep the front hooves on the ground.
    down = {"Body": Motion((9, 0, 0), (0, 0.03, 0.02)),
            "Head": Motion((64 + 7 * max(wave(time, 6), 0), 0, 0), (0, -0.14, 0.05)),
            "Tail": turn(12, 30 * wave(time, 7)), **{name: turn(-9) for name in LEGS}}
    chewing = {"Head": turn(-4 + 2 * wave(time, 14), 6 * wave(time, 2), 5 * wave(time, 7)),
               "Eyes": Motion(scale=(1, 0.55, 1))}
    return blend(down, _idle(time) | chewing, keys(time, (0.5, 0), (0.62, 1)))


def _shake(time):
    """Braces, shakes its fleece from the head to the tail, and fluffs up."""
    fury = keys(time, (0.2, 0), (0.32, 1), (0.62, 1), (0.74, 0))
    pose = _standing(keys(time, (0.05, 1), (0.2, 0.93), (0.32, 1), (0.74, 1), (0.82, 1.06),
                          (0.95, 1)))
    twist = fury * wave(time, 9, 0.1)
    return pose | {
        "Body": Motion((0, 11 * fury * wave(time, 9), 5 * twist), scale=pose["Body"].scale),
        "Head": turn(-4, -20 * fury * wave(time, 9, 0.2), 16 * fury * wave(time, 9, 0.15)),
        "Eyes": Motion(scale=(1, 1 - 0.85 * fury, 1)),
        "Tail": turn(20 * fury, 45 * fury * wave(time, 9, 0.35)),
        **{name: turn(0, 0, -5 * twist) for name in LEGS}}


def _arc(time, start, end, height):
    """The height of a leap between two moments."""
    share = np.clip((time - start) / (end - start), 0, 1)
    return 4 * height * share * (1 - share)


def _hop(time):
    """Springs twice on stiff legs, for joy."""
    height = keys(time, (0.1, 1), (0.2, 0.9), (0.27, 1.05), (0.45, 1.05), (0.5, 0.88),
                  (0.56, 1.05), (0.73, 1.05), (0.78, 0.88), (0.9, 1))
    lift = _arc(time, 0.26, 0.48, 0.34) + _arc(time, 0.55, 0.76, 0.3)
    spread = min(lift / 0.3, 1)
    pose = _standing(height, lift)
    return pose | {"Body": Motion((-6 * spread, 0, 0), scale=pose["Body"].scale),
                   "Head": turn(-14 * spread, 0, 6 * spread),
                   "Tail": turn(35 * spread, 20 * wave(time, 5)),
                   **{name: turn(-22 * spread if z > 0 else 22 * spread)
                      for name, (_, z) in LEGS.items()}}


def _stamp(time):
    """Stamps a front hoof twice, then tosses its horns: it wants to be off."""
    hoof = keys(time, (0.1, 0), (0.2, 1), (0.27, 0), (0.36, 1), (0.43, 0))
    look = keys(time, (0.04, 0), (0.14, 1), (0.45, 1), (0.55, 0))
    toss = keys(time, (0.5, 0), (0.58, 1), (0.7, -0.25), (0.8, 0))
    return {"Head": turn(16 * look - 24 * toss, 10 * look, 10 * toss),
            "Eyes": Motion(scale=(1, 1 - 0.35 * look, 1)),
            # Drawn up into the fleece as it swings, so that the hoof clears the ground.
            "LegFrontL": Motion((-50 * hoof, 0, 0), (0, 0.06 * hoof, 0)),
            "Tail": turn(30 * toss, 30 * wave(time, 4))}


def _gallop(time):
    legs = {name: turn(48 * wave(time, 1, (0 if z > 0 else 0.45) + (0.08 if x > 0 else 0)))
            for name, (x, z) in LEGS.items()}
    return legs | {"Body": Motion((9 * wave(time, 1, 0.1), 0, 0),
                                  (0, 0.09 + 0.09 * wave(time, 1, 0.6), 0)),
                   "Head": turn(-8 * wave(time, 1, 0.2)), "Tail": turn(25 * wave(time, 1, 0.3))}


def _ram(time, travel):
    """Gallops into view, paws the ground, rears and butts at 2 s of the clip's 2.6."""
    second = time * 2.6
    paw = {"Body": Motion((9, 0, 3 * wave(second, 4)), (0, -0.02, 0)), "Head": turn(22),
           "LegFrontR": turn(10 + 50 * wave(second, 4)), "Tail": turn(30, 30 * wave(second, 6))}
    rear = {"Body": Motion((-30, 0, 0), (0, 0.14, 0)), "Head": turn(10), "LegBackL": turn(30),
            "LegBackR": turn(30), "LegFrontL": turn(-45), "LegFrontR": turn(-30)}
    pose = blend(_gallop(second / 0.3), paw, keys(second, (0.6, 0), (0.8, 1)))
    pose = blend(pose, rear, keys(second, (1.35, 0), (1.6, 1)))
    dash = _gallop(second / 0.2) | {"Head": turn(42)}
    pose = blend(pose, dash, keys(second, (1.65, 0), (1.8, 1)))
    pose = blend(pose, _hit(max(second - 2, 0) / 0.6), keys(second, (1.93, 0), (2, 1)))
    approach = keys(second, (0, 0), (0.75, 5.7), (1.3, 5.7), (1.65, 5.2))
    charge = np.interp(second, (1.7, 1.85, 2, 2.1, 2.6), (0, 1, 2.7, 3.1, 2.7))
    return pose | {"Root": Motion(move=(0, 0, (approach + charge) * travel))}


def _hit(time):
    toss = keys(time, (0, 0), (0.3, 1), (1, 0))
    length = keys(time, (0, 0.8), (0.3, 1.08), (1, 1))
    return {"Body": Motion((-24 * toss, 0, 0), (0, 0.25 * toss, 0), (1, 1, length)),
            "Head": turn(keys(time, (0, 42), (0.3, -28), (1, 0))),
            **{name: turn(-130 * z * toss) for name, (_, z) in LEGS.items()}}


def pet():
    """The ram with its clips."""
    leg = lathe([(0.1, 0), (0.085, 0.1), (0.08, 0.45)], 6, by_ring(p.INK, HIDE), bottom=True)
    mesh = join([_fleece().on("Body"), _head().on("Head"), _eyes().on("Eyes"),
                 ball(0.15, p.WHITE, 6, 3).at(0, 0.85, -0.68).on("Tail"),
                 *(leg.at(x, 0, z).on(name) for name, (x, z) in LEGS.items())])
    return Model(mesh, JOINTS, [
        Clip("Idle", 3, _idle), Clip("Graze", 3.6, _gesture(_graze, 0.18)),
        Clip("Shake", 2.4, _gesture(_shake, 0.08)), Clip("Hop", 2, _gesture(_hop, 0.08)),
        Clip("Stamp", 2.4, _gesture(_stamp, 0.04)), Clip("Run", 0.4, _gallop),
        Clip("Hit", 0.6, _hit),
        Clip("Ram", 2.6, partial(_ram, travel=1)),
        Clip("RamInPlace", 2.6, partial(_ram, travel=0))])
