"""Coloured triangle soups and the operations that place, paint and trim them."""

from dataclasses import dataclass, replace

import numpy as np

from art import palette


def rotation(x=0.0, y=0.0, z=0.0):
    """The matrix that turns about z, then x, then y, in degrees."""
    cx, cy, cz = np.cos(np.radians((x, y, z)))
    sx, sy, sz = np.sin(np.radians((x, y, z)))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def unit(vectors):
    """`vectors` scaled to length one along the last axis."""
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def to_linear(colours):
    """sRGB colours from 0 to 255 as linear light from 0 to 1."""
    level = np.asarray(colours, float) / 255
    return np.where(level <= 0.04045, level / 12.92, ((level + 0.055) / 1.055) ** 2.4)


@dataclass(frozen=True)
class Mesh:
    """Counter-clockwise triangles. Every operation returns a new mesh."""

    corners: np.ndarray  # triangle, corner, xyz in metres
    colours: np.ndarray  # triangle, corner, sRGB
    joints: np.ndarray  # the name of the joint that carries each triangle

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    def normals(self):
        """One unit normal for each triangle."""
        first, second, third = self.corners.transpose(1, 0, 2)
        return unit(np.cross(second - first, third - first))

    def bounds(self):
        """The lowest and the highest corner of the box around the mesh."""
        return self.corners.min(axis=(0, 1)), self.corners.max(axis=(0, 1))

    def at(self, x=0.0, y=0.0, z=0.0):
        """Moved by an offset."""
        return replace(self, corners=self.corners + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin; see `rotation`."""
        return replace(self, corners=self.corners @ rotation(x, y, z).T)

    def scaled(self, *factors):
        """Scaled about the origin by one factor or three; a negative one mirrors."""
        factors = np.broadcast_to(factors, 3)
        result = replace(self, corners=self.corners * factors)
        return result.flipped() if factors.prod() < 0 else result

    def flipped(self):
        """Seen from the other side."""
        return Mesh(self.corners[:, ::-1], self.colours[:, ::-1], self.joints)

    def two_sided(self):
        """Seen from both sides."""
        return self + self.flipped()

    def paired(self):
        """Together with its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count):
        """Repeated evenly around the y axis."""
        return join(self.turned(y=360 * index / count) for index in range(count))

    def on(self, joint):
        """Carried by a joint."""
        return replace(self, joints=np.full(len(self), joint, object))

    def only(self, keep):
        """The triangles for which the mask `keep` holds."""
        return Mesh(self.corners[keep], self.colours[keep], self.joints[keep])

    def faded(self, colour, amount, full_at, none_at):
        """Blended towards `colour`: by `amount` at height `full_at`, not at all at `none_at`."""
        share = np.clip((self.corners[..., 1:2] - none_at) / (full_at - none_at), 0, 1) * amount
        return replace(self, colours=self.colours + (colour - self.colours) * share)

    def shaded(self, amount=0.2):
        """Darker towards its bottom, where less of the sky reaches."""
        low, high = self.bounds()
        return self.faded(palette.INK, amount, low[1], low[1] + (high[1] - low[1]) * 0.7)

    def grounded(self):
        """Without what lies under the ground or face down on it."""
        return self.only(self.corners[..., 1].max(axis=1) > 1e-4)


def join(meshes):
    """All the meshes as one."""
    meshes = list(meshes)
    return Mesh(np.concatenate([mesh.corners for mesh in meshes]),
                np.concatenate([mesh.colours for mesh in meshes]),
                np.concatenate([mesh.joints for mesh in meshes]))


def fuse(*parts):
    """The parts as one, without the triangles that are buried inside a convex part."""
    solids = [part for part in parts if _heights_above(part, part).max() < 1e-6]
    trimmed = []
    for part in parts:
        buried = np.zeros(len(part), bool)
        for solid in solids:
            if solid is not part:
                buried |= _is_inside(part, solid)
        trimmed.append(part.only(~buried))
    return join(trimmed)


def _heights_above(mesh, solid):
    """How far each corner of `mesh` is in front of each face of `solid`."""
    normals = solid.normals()
    return mesh.corners @ normals.T - (solid.corners[:, 0] * normals).sum(axis=1)


def _is_inside(mesh, solid):
    low, high = solid.bounds()
    in_box = ((mesh.corners >= low) & (mesh.corners <= high)).all(axis=(1, 2))
    return in_box & (_heights_above(mesh, solid) < -1e-5).all(axis=(1, 2))
