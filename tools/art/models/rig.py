"""Skeletons, poses and clips."""

from dataclasses import dataclass, field, replace
from typing import Callable

import numpy as np

from art.models.mesh import Mesh, rotation


@dataclass(frozen=True)
class Joint:
    """A pivot, given in model space. At rest no joint is turned or scaled."""

    name: str
    parent: str | None
    position: tuple


@dataclass(frozen=True)
class Motion:
    """How one joint differs from its rest: degrees as for `rotation`, metres and factors."""

    turn: tuple = (0, 0, 0)
    move: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)


@dataclass(frozen=True)
class Clip:
    """`pose` maps the share of the clip played, 0 to 1, to a `Motion` by joint name."""

    name: str
    seconds: float
    pose: Callable


@dataclass(frozen=True)
class Model:
    """What one file holds. Parents come before their children in `joints`."""

    mesh: Mesh
    joints: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    def offset(self, joint):
        """Where `joint` rests relative to its parent."""
        parents = [other.position for other in self.joints if other.name == joint.parent]
        return np.subtract(joint.position, parents[0] if parents else 0.0)

    def posed(self, pose):
        """The mesh as `pose` bends it."""
        corners = self.mesh.corners.copy()
        placed = {None: (np.eye(3), np.zeros(3))}
        for joint in self.joints:
            motion = pose.get(joint.name, Motion())
            basis, origin = placed[joint.parent]
            origin = origin + basis @ (self.offset(joint) + motion.move)
            basis = basis @ (rotation(*motion.turn) * motion.scale)
            placed[joint.name] = basis, origin
            carried = self.mesh.joints == joint.name
            corners[carried] = (corners[carried] - joint.position) @ basis.T + origin
        return replace(self.mesh, corners=corners)

    def wearing(self, mesh, socket):
        """The model with `mesh` mounted on the joint named `socket`."""
        position = next(joint.position for joint in self.joints if joint.name == socket)
        return replace(self, mesh=self.mesh + mesh.at(*position).on(socket))


def turn(x=0.0, y=0.0, z=0.0):
    """A motion that only turns."""
    return Motion(turn=(x, y, z))


def squash(height):
    """The scale that changes the height by a factor and keeps the volume."""
    return height ** -0.5, height, height ** -0.5


def wave(time, cycles=1, delay=0.0):
    """A sine that repeats `cycles` times in a clip, late by `delay` of a cycle."""
    return np.sin(2 * np.pi * (time * cycles - delay))


def keys(time, *pairs):
    """The value at `time` of a curve that eases through (time, value) pairs."""
    times, values = zip(*pairs)
    index, share = divmod(np.interp(time, times, range(len(times))), 1)
    return np.interp(index + share * share * (3 - 2 * share), range(len(values)), values)


def blend(first, second, amount):
    """The pose `amount` of the way from `first` to `second`."""
    def between(a, b):
        return Motion(*(np.add(start, np.subtract(end, start) * amount) for start, end in
                        ((a.turn, b.turn), (a.move, b.move), (a.scale, b.scale))))
    return {name: between(first.get(name, Motion()), second.get(name, Motion()))
            for name in first | second}


def blink(time, moment):
    """The motion of a pair of eyes that shut briefly at `moment`."""
    opening = keys(time, (moment - 0.04, 1), (moment, 0.1), (moment + 0.04, 1))
    return Motion(scale=(1, opening, 1))
