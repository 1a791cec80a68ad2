"""Writes a model as binary glTF 2.0 with one mesh of one primitive."""

import json
import struct

import numpy as np
from scipy.spatial.transform import Rotation

from art.models.mesh import rotation, to_linear
from art.models.rig import Motion

KEYS_PER_SECOND = 30
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class _Buffer:
    """The binary chunk with its views and accessors."""

    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []
        self._known = {}

    def add(self, values, dtype="float32", target=None):
        """The index of an accessor for the rows of `values`; equal arrays share one."""
        array = np.asarray(values).astype(dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, target)
        if key not in self._known:
            self._known[key] = len(self.accessors)
            self._append(array, target)
        return self._known[key]

    def _append(self, array, target):
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes}
        self.accessors.append({
            "bufferView": len(self.views), "componentType": COMPONENT_TYPES[array.dtype.name],
            "count": len(array), "type": ELEMENT_TYPES[array.shape[1]],
            "min": array.min(axis=0).tolist(), "max": array.max(axis=0).tolist()})
        self.views.append(view | ({"target": target} if target else {}))
        self.data += array.tobytes() + bytes(-array.nbytes % 4)


def _tidy(values):
    """Rounded and without negative zeros, so that the files do not depend on the last bit."""
    return np.round(np.asarray(values, float), 5) + 0.0


def _primitive(model, buffer):
    mesh = model.mesh
    names = [joint.name for joint in model.joints] or [""]
    joints = np.repeat([names.index(name) for name in mesh.joints], 3)
    vertices, indices = np.unique(_tidy(np.column_stack([
        mesh.corners.reshape(-1, 3), np.repeat(mesh.normals(), 3, axis=0),
        to_linear(mesh.colours).reshape(-1, 3), joints])), axis=0, return_inverse=True)
    attributes = {name: buffer.add(vertices[:, column:column + 3], target=VERTEX_BUFFER)
                  for name, column in (("POSITION", 0), ("NORMAL", 3), ("COLOR_0", 6))}
    if model.joints:
        first_only = np.tile([1, 0, 0, 0], (len(vertices), 1))
        attributes["JOINTS_0"] = buffer.add(first_only * vertices[:, 9:], "uint8", VERTEX_BUFFER)
        attributes["WEIGHTS_0"] = buffer.add(first_only, target=VERTEX_BUFFER)
    return {"attributes": attributes, "material": 0,
            "indices": buffer.add(indices.ravel(), "uint16", INDEX_BUFFER)}


def _joint_nodes(model):
    nodes = []
    for joint in model.joints:
        children = [index for index, other in enumerate(model.joints) if other.parent == joint.name]
        node = {"name": joint.name, "translation": _tidy(model.offset(joint)).tolist()}
        nodes.append(node | ({"children": children} if children else {}))
    return nodes


def _skin(model, buffer):
    matrices = np.tile(np.eye(4), (len(model.joints), 1, 1))
    matrices[:, 3, :3] -= [joint.position for joint in model.joints]  # glTF stores columns
    return {"joints": list(range(len(model.joints))), "skeleton": 0,
            "inverseBindMatrices": buffer.add(matrices)}


def _quaternions(motions):
    """Each on the same side as the one before, so that interpolation takes the short way."""
    result = Rotation.from_matrix([rotation(*motion.turn) for motion in motions]).as_quat()
    for index in range(1, len(result)):
        if result[index] @ result[index - 1] < 0:
            result[index] *= -1
    return result


def _tracks(model, pose_at, count):
    """`count` samples of each (joint index, property)."""
    poses = [pose_at(time) for time in np.linspace(0, 1, count)]
    tracks = {}
    for index, joint in enumerate(model.joints):
        motions = [pose.get(joint.name, Motion()) for pose in poses]
        tracks[index, "translation"] = _tidy([model.offset(joint) + m.move for m in motions])
        tracks[index, "rotation"] = _tidy(_quaternions(motions))
        tracks[index, "scale"] = _tidy([motion.scale for motion in motions])
    return tracks


def _animations(model, buffer):
    """Every clip sets all that any clip moves, so none inherits a pose from the one before."""
    rest = _tracks(model, lambda time: {}, 1)
    sampled = [_tracks(model, clip.pose, round(clip.seconds * KEYS_PER_SECOND) + 1)
               for clip in model.clips]
    moving = [key for key in rest if any((tracks[key] != rest[key]).any() for tracks in sampled)]
    return [{"name": clip.name,
             "samplers": [_sampler(tracks[key], clip.seconds, buffer) for key in moving],
             "channels": [{"sampler": index, "target": {"node": node, "path": path}}
                          for index, (node, path) in enumerate(moving)]}
            for clip, tracks in zip(model.clips, sampled)]


def _sampler(values, seconds, buffer):
    if (values == values[0]).all():
        values = values[:2]
    return {"input": buffer.add(np.linspace(0, seconds, len(values))),
            "output": buffer.add(values), "interpolation": "LINEAR"}


def encode(name, model):
    """The bytes of the .glb file."""
    buffer = _Buffer()
    body = {"name": name + "Mesh" if model.joints else name, "mesh": 0}
    document = {
        "asset": {"version": "2.0", "generator": "tools/make_models.py"},
        "scene": 0, "scenes": [{"nodes": sorted({0, len(model.joints)})}],
        "nodes": _joint_nodes(model) + [body],
        "meshes": [{"name": name, "primitives": [_primitive(model, buffer)]}],
        "materials": [{"name": "Toy", "pbrMetallicRoughness": {"metallicFactor": 0}}]}
    if model.joints:
        body["skin"] = 0
        document |= {"skins": [_skin(model, buffer)], "animations": _animations(model, buffer)}
    document |= {"accessors": buffer.accessors, "bufferViews": buffer.views,
                 "buffers": [{"byteLength": len(buffer.data)}]}
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = (struct.pack("<I4s", len(text), b"JSON") + text
              + struct.pack("<I4s", len(buffer.data), b"BIN") + buffer.data)
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
