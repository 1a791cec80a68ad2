"""The runner, a kid in a tracksuit and a scarf, and his jetpacks. His left side is +x."""

from art import palette as p
from art.models import runner_clips
from art.models.mesh import fuse, join
from art.models.rig import Joint, Model
from art.models.shapes import (ball, box, by_ring, cone, decal, hoop, lathe, oval, panel, rounded,
                               slab, star, tube)

HAIR = p.mix(p.BROWN, p.ORANGE, 0.25)
FACE_Z = 0.31
NOZZLE = (0.16, -0.33, -0.17)


def _joints():
    joints = [Joint("Root", None, (0, 0, 0)),
              Joint("Hips", "Root", (0, 0.64, 0)),
              Joint("Spine", "Hips", (0, 0.72, 0)),
              Joint("Head", "Spine", (0, 1.17, 0)),
              Joint("HatSocket", "Head", (0, 1.84, 0)),
              Joint("Eyes", "Head", (0, 1.46, FACE_Z)),
              Joint("Mouth", "Head", (0, 1.32, FACE_Z)),
              Joint("JetpackSocket", "Spine", (0, 0.9, -0.19)),
              Joint("Scarf", "Spine", (0.2, 1.14, -0.14)),
              Joint("ScarfTip", "Scarf", (0.44, 1.14, -0.14))]
    for side, x in (("L", 1), ("R", -1)):
        joints += [Joint("Arm" + side, "Spine", (0.32 * x, 1.03, 0)),
                   Joint("Forearm" + side, "Arm" + side, (0.32 * x, 0.82, 0)),
                   Joint("Thigh" + side, "Hips", (0.135 * x, 0.6, 0)),
                   Joint("Shin" + side, "Thigh" + side, (0.135 * x, 0.37, 0)),
                   Joint("Foot" + side, "Shin" + side, (0.135 * x, 0.15, 0))]
    return joints


def _hair():
    fringe = [tube([(x, 1.73, 0.24), (x - 0.02, 1.68, 0.3), (x - 0.07, tip, 0.325)],
                   (0.1, 0.085, 0), 4, HAIR, capped=False)
              for x, tip in ((-0.17, 1.61), (-0.03, 1.6), (0.11, 1.61), (0.24, 1.63))]
    nape = [rounded(0.74, 0.4, 0.3, 0.11, HAIR).at(0, 1.42, -0.195),
            *(tube([(x, 1.36, -0.25), (x * 1.1, 1.25, -0.3), (x * 1.3, 1.2, -0.39)],
                   (0.11, 0.1, 0), 4, HAIR, capped=False) for x in (-0.24, -0.08, 0.08, 0.24))]
    locks = [rounded(0.76, 0.54, 0.6, 0.2, HAIR, 2).at(0, 1.57, -0.05), *nape]
    return [lock.faded(p.BROWN, 0.9, 1.2, 1.55) for lock in locks] + fringe


def _head():
    skull = rounded(0.72, 0.62, 0.62, 0.15, p.SKIN, 2).at(y=1.47).faded(p.CLAY, 0.2, 1.16, 1.35)
    ears = ball(0.08, p.SKIN, 6, 3).scaled(0.8, 1.1, 0.8).at(0.39, 1.43, 0.06).paired()
    nose = ball(0.045, p.mix(p.SKIN, p.CLAY, 0.35), 6, 3).scaled(1.2, 0.9, 1).at(0, 1.385, 0.32)
    cheeks = oval(0.055, 0.034, p.mix(p.SKIN, p.RED, 0.4), 8).turned(y=10)
    return fuse(skull, ears, nose, cheeks.at(0.215, 1.345, FACE_Z + 0.008).paired(), *_hair())


def _eyes():
    eye = oval(0.082, 0.098, p.WHITE, 12) + oval(0.056, 0.073, p.INK).at(-0.012, -0.004, 0.004)
    glints = join(oval(0.021, 0.023, p.WHITE, 6).at(x - 0.016, 0.026, 0.008)
                  for x in (-0.128, 0.128))
    return (eye.at(x=0.14).paired() + glints).at(0, 1.48, FACE_Z + 0.005)


def _mouth():
    grin = decal([(0.1, 0.012), (-0.1, 0.012), (-0.08, -0.04), (-0.035, -0.07), (0.035, -0.07),
                  (0.08, -0.04)], p.darker(p.RED, 0.65))
    teeth = panel(0.15, 0.022, p.WHITE).at(z=0.004)
    tongue = oval(0.042, 0.018, p.PINK, 6).at(0, -0.05, 0.004)
    return (grin + teeth + tongue).turned(x=12).at(0, 1.315, FACE_Z + 0.016)


def _torso():
    jacket = rounded(0.54, 0.5, 0.4, 0.1, p.BLUE).at(y=0.9).shaded(0.15)
    straps = tube([(0.17, 0.7, 0.17), (0.17, 0.8, 0.195), (0.17, 1.04, 0.195), (0.17, 1.13, 0.1)],
                  0.036, 4, p.WHITE, capped=False).paired()
    collar = hoop(0.2, 0.13, 8, p.YELLOW).scaled(1.08, 1, 0.95).at(y=1.14)
    return fuse(jacket, straps, collar, star(0.1, p.YELLOW).at(0, 0.9, 0.205))


def _scarf():
    root = slab([(0.16, -0.04), (0.46, -0.07), (0.46, 0.07), (0.16, 0.04)], 0.04, p.YELLOW)
    tip = slab([(0.62, 0), (0.7, 0.09), (0.43, 0.07), (0.43, -0.07), (0.7, -0.09)], 0.035, p.GOLD)
    return (root.on("Scarf") + tip.on("ScarfTip")).at(0, 1.14, -0.14)


def _limbs(side, mirror):
    arm = lathe([(0.06, 0.78), (0.09, 0.83), (0.1, 1.04), (0.05, 1.11)], 6, p.BLUE, True, True)
    sleeve = lathe([(0.095, 0.68), (0.095, 0.72), (0.083, 0.83), (0, 0.88)], 6,
                   by_ring(p.YELLOW, p.BLUE, p.BLUE), bottom=True)
    glove = fuse(ball(0.108, p.WHITE).at(y=0.61), ball(0.048, p.WHITE, 4, 3).at(-0.04, 0.63, 0.1))
    thigh = lathe([(0.115, 0.36), (0.125, 0.4), (0.125, 0.64)], 6, by_ring(p.WHITE, p.NAVY), True)
    shin = lathe([(0.08, 0.14), (0.08, 0.23), (0.08, 0.27), (0.078, 0.38), (0, 0.43)], 6,
                 by_ring(p.WHITE, p.BLUE, p.SKIN, p.SKIN))
    shoe = fuse(rounded(0.22, 0.18, 0.35, 0.065, p.RED).at(0, 0.1, 0.05),
                rounded(0.24, 0.07, 0.39, 0.025, p.WHITE).at(0, 0.035, 0.055),
                box(0.12, 0.02, 0.08, p.WHITE).at(0, 0.19, 0.13))
    shoe += join(panel(0.17, 0.11, p.TEAL).turned(x=90).at(0, -0.003, z) for z in (-0.04, 0.15))
    return join(part.at(x).scaled(mirror, 1, 1).on(joint + side) for joint, part, x in (
        ("Arm", arm, 0.32), ("Forearm", sleeve + glove, 0.32), ("Thigh", thigh, 0.135),
        ("Shin", shin, 0.135), ("Foot", shoe, 0.135)))


def runner():
    """The runner without hat or jetpack."""
    shorts = rounded(0.5, 0.22, 0.35, 0.07, p.NAVY).at(y=0.63)
    mesh = join([_head().on("Head"), _eyes().on("Eyes"), _mouth().on("Mouth"),
                 _torso().on("Spine"), shorts.on("Hips"), _scarf(),
                 _limbs("L", 1), _limbs("R", -1)])
    return Model(mesh, _joints(), runner_clips.CLIPS)


def _rockets(hull, trim):
    profile = [(0, 0.04), (0.11, 0), (0.065, 0.09), (0.125, 0.13), (0.14, 0.2), (0.14, 0.4),
               (0.115, 0.48), (0, 0.6)]
    rocket = lathe(profile, 8, by_ring(p.ORANGE, p.SLATE, p.SLATE, trim, hull, trim, trim))
    return rocket.at(*NOZZLE).paired() + box(0.3, 0.3, 0.2, p.SLATE).at(0, -0.02, -0.08)


def jetpack():
    """Two tin rockets with fins."""
    fin = slab([(0.28, 0), (0.28, -0.18), (0.42, -0.28), (0.42, -0.13)], 0.04, p.RED)
    return _rockets(p.SILVER, p.RED) + fin.at(z=NOZZLE[2]).paired()


def jetpack_vip():
    """Two golden rockets with wings and a star."""
    wing = join(slab([(0, -0.05), (length * 0.8, -0.055), (length, 0.03), (0, 0.05)], depth, colour)
                .turned(z=lift) for length, lift, depth, colour in (
                    (0.42, 22, 0.05, p.WHITE), (0.34, 0, 0.04, p.CREAM), (0.26, -24, 0.03, p.GOLD)))
    return join([_rockets(p.GOLD, p.RED), wing.turned(y=18).at(0.25, -0.02, -0.2).paired(),
                 star(0.12, p.WHITE).at(0, -0.02, -0.31)])
