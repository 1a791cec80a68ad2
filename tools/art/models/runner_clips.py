"""The runner's clips. A positive turn about x leans the body forward and swings a limb back."""

from art.models.rig import Clip, Motion, blend, blink, keys, squash, turn, wave


def _arm(side, swing, spread, elbow, flap=0):
    mirror = 1 if side == "L" else -1
    shrug = max(spread - 60, 0) / 1000  # lifts a raised arm clear of the big head
    return {"Arm" + side: Motion((swing, 0, spread * mirror), (shrug * mirror, shrug * 0.6, 0)),
            "Forearm" + side: turn(-elbow, 0, flap * mirror)}


def _leg(side, swing, knee, ankle=0, spread=3):
    mirror = 1 if side == "L" else -1
    return {"Thigh" + side: turn(swing, 0, spread * mirror), "Shin" + side: turn(knee),
            "Foot" + side: turn(ankle)}


def _both(limb, *angles):
    return limb("L", *angles) | limb("R", *angles)


def _scarf_in_wind(time, cycles, droop=8):
    return {"Scarf": turn(0, 42 + 12 * wave(time, cycles), -droop + 10 * wave(time, cycles, 0.2)),
            "ScarfTip": turn(0, 30 * wave(time, cycles, 0.25), 14 * wave(time, cycles, 0.45))}


def _shout():
    return {"Mouth": Motion(scale=(0.8, 1.35, 1)), "Eyes": Motion(scale=(1, 1.12, 1))}


def _stand(time):
    breath = wave(time, 2)
    return {"Hips": Motion((0, 0, 1.5 * wave(time)), (0, -0.008 + 0.008 * breath, 0)),
            "Spine": turn(1.5 * breath),
            "Head": turn(-2 * wave(time, 2, 0.1), 0, 3 * wave(time)),
            "Eyes": blink(time, 0.86), "Scarf": turn(0, 25, -8 + 6 * breath),
            "ScarfTip": turn(0, 18 * wave(time, 2, 0.2), -25 + 10 * wave(time, 2, 0.3)),
            **_both(_arm, 0, 15 + 3 * breath, 18), **_both(_leg, -3, 6, -3, 4)}


def _gesture(pose):
    """An idle that leaves the standing pose for `pose` and comes back."""
    return lambda time: blend(_stand(time), _stand(time) | pose(time),
                              keys(time, (0, 0), (0.14, 1), (0.84, 1), (1, 0)))


def _greet(time):
    return {"Spine": turn(0, 0, -8), "Head": turn(-5, 0, -7), "Mouth": Motion(scale=(1.2, 1.2, 1)),
            **_arm("R", 0, 122, 15, 22 + 28 * wave(time, 5)), **_arm("L", 10, 42, 10, -85)}


def _jumping_jacks(time):
    spread = (1 - wave(time, 3, -0.25)) / 2
    return {"Hips": Motion(move=(0, 0.13 * abs(wave(time, 3)) - 0.03 * spread, 0)),
            **_both(_arm, -8, 15 + 105 * spread, 5, 22 * spread),
            **_both(_leg, 0, 4, 0, 2 + 22 * spread)}


def _look_around(time):
    side = keys(time, (0.1, 0), (0.25, 1), (0.42, 1), (0.58, -1), (0.78, -1), (0.9, 0))
    return {"Spine": turn(-3, 16 * side), "Head": turn(-8, 28 * side),
            **_both(_arm, 10, 42, 10, -85), **_leg("R", -12, 8, -12 - 14 * wave(time, 6), 9)}


def _step_round(time):
    left, right = max(wave(time), 0), max(-wave(time), 0)
    return (_stand(0) | _leg("L", -42 * left, 70 * left) | _leg("R", -42 * right, 70 * right)
            | _arm("L", 22 * wave(time), 18, 70) | _arm("R", -22 * wave(time), 18, 70)
            | {"Hips": Motion((5, 0, 3 * wave(time)), (0, 0.03 * abs(wave(time)), 0))})


def _run(time):
    stride = wave(time)
    pose = {"Hips": Motion((10, -9 * stride, 0), (0, 0.08 + 0.05 * wave(time, 2, 0.2), 0)),
            "Spine": turn(7, 20 * stride, 3 * stride),
            "Head": turn(-13 + 3 * wave(time, 2), -9 * stride), **_scarf_in_wind(time, 2)}
    for side, delay in (("L", 0), ("R", 0.5)):
        swing = wave(time, 1, delay)
        pose |= _leg(side, -18 - 54 * swing, 58 + 50 * wave(time, 1, delay - 0.32), 8 - 14 * swing)
        pose |= _arm(side, 58 * swing, 24, 78 - 16 * swing)
    return pose


def _fly(time):
    pose = {"Hips": turn(20, 0, 6 * wave(time)), "Head": turn(-20, 0, -5 * wave(time)),
            **_scarf_in_wind(time, 4), **_shout()}
    for side, delay in (("L", 0), ("R", 0.5)):
        pose |= _leg(side, -8 - 34 * wave(time, 2, delay), 48 + 32 * wave(time, 2, delay - 0.3),
                     20, 11)
        pose |= _arm(side, -10, 88 + 13 * wave(time, 1, delay), 10, 16 * wave(time, 2, 0.2))
    return pose


def _crouch():
    return (_stand(0) | _both(_leg, -68, 100, -48, 10) | _both(_arm, 30, 48, 30)
            | {"Root": Motion(scale=squash(0.88)), "Hips": Motion((16, 0, 0), (0, -0.17, -0.04)),
               "Spine": turn(14), "Head": turn(-16)})


def _jump(time):
    leap = (_fly(0) | _leg("L", -85, 100, 10) | _leg("R", 32, 18, 40) | _arm("L", 45, 35, 50)
            | _arm("R", -25, 128, 10, 20) | {"Root": Motion(scale=squash(1.14))})
    launch = blend(_crouch(), leap, keys(time, (0, 0.2), (0.22, 1)))
    return blend(launch, _fly(0), keys(time, (0.5, 0), (1, 1)))


def _land(time):
    return blend(_stand(0), _crouch(), keys(time, (0, 0.4), (0.25, 1), (1, 0)))


def _boost(time):
    return {"Hips": Motion((52, 0, 0), (0.008 * wave(time, 4), 0.12, 0)),
            "Spine": turn(-4, 5 * wave(time)), "Head": turn(-36),
            **_arm("R", -30, 140, 0, 15), **_arm("L", 12, 34 + 3 * wave(time, 3), 10),
            **_leg("L", 6 + 7 * wave(time, 2), 14, 45, 7),
            **_leg("R", -12 - 7 * wave(time, 2), 55, 45, 7),
            **_scarf_in_wind(time, 3, 35), **_shout()}


def _tumble(time):
    pose = {"Hips": turn(0, 14 * wave(time), 9 * wave(time, 1, 0.25)),
            "Head": turn(8 * wave(time, 2), 20 * wave(time, 1, 0.4)),
            **_scarf_in_wind(time, 3), **_shout()}
    for side, delay in (("L", 0), ("R", 0.4)):
        pose |= _arm(side, 50 * wave(time, 2, delay), 85 + 32 * wave(time, 2, delay + 0.25), 30)
        pose |= _leg(side, -28 + 42 * wave(time, 2, delay), 52 + 36 * wave(time, 2, delay + 0.2),
                     15, 24)
    return pose


def _slide(time):
    sway = wave(time)
    return {"Hips": Motion((-16, 7 * sway, 4 * sway), (0, -0.44 + 0.012 * wave(time, 5), 0)),
            "Spine": turn(12), "Head": turn(2, 0, -7 * sway),
            **_arm("L", -10, 92 + 20 * sway, 15, 15), **_arm("R", -10, 92 - 20 * sway, 15, 15),
            **_leg("L", -84 - 7 * wave(time, 2), 12, 0, 24),
            **_leg("R", -84 + 7 * wave(time, 2), 12, 0, 24), **_scarf_in_wind(time, 3), **_shout()}


def _sit(time):
    return (_stand(time) | _both(_arm, 10, 42, 10) | _both(_leg, -80, 4, 8 * wave(time, 2), 24)
            | {"Hips": Motion((-8, 0, 0), (0, -0.45, 0)), "Spine": turn(10, 0, 4 * wave(time)),
               "Head": turn(9 * wave(time, 1, 0.25), 0, 11 * wave(time))})


def _cheer(time):
    hop = abs(wave(time))
    return (_stand(0) | _both(_arm, -15, 105 + 18 * hop, 10, 35)
            | _both(_leg, -18 * hop, 55 * hop, 15 * hop, 9)
            | {"Root": Motion(move=(0, 0.32 * hop, 0), scale=squash(0.93 + 0.12 * hop)),
               "Head": turn(-10), "Mouth": Motion(scale=(1.25, 1.3, 1))})


CLIPS = [Clip("Idle0", 3, _stand), Clip("Idle1", 2.6, _gesture(_greet)),
         Clip("Idle2", 2.8, _gesture(_jumping_jacks)), Clip("Idle3", 3.2, _gesture(_look_around)),
         Clip("Turn", 0.5, _step_round), Clip("Run", 0.5, _run), Clip("Jump", 0.6, _jump),
         Clip("Fly", 1.2, _fly), Clip("Land", 0.3, _land), Clip("Boost", 0.6, _boost),
         Clip("Tumble", 0.9, _tumble), Clip("Slide", 0.8, _slide), Clip("Sit", 2, _sit),
         Clip("Cheer", 1, _cheer)]
