"""Contact sheets for judging the models without starting the game."""

from dataclasses import replace

import numpy as np
from PIL import Image, ImageDraw

from art import palette
from art.models import catalogue, raster
from art.models.mesh import join

FRONT, BACK, SIDE = (-0.4, 0.2, 1), (0.25, 0.45, -1), (-1, 0.15, 0.25)
GAME_SUN = (0.45, 0.75, -0.5)
PHONE = (360, 640)


def _sheet(tiles, columns):
    width, height = tiles[0].size
    sheet = Image.new("RGBA", (width * columns, height * -(-len(tiles) // columns)), palette.ICE)
    for index, tile in enumerate(tiles):
        sheet.alpha_composite(tile, (index % columns * width, index // columns * height))
    return sheet


def _portrait(mesh, direction, size, label="", frame=None):
    view = raster.framing(frame or mesh, direction)
    canvas = raster.Canvas((size, size), view if direction[2] > 0 else replace(view, sun=GAME_SUN))
    canvas.draw(mesh)
    picture = canvas.picture()
    ImageDraw.Draw(picture).text((3, 3), label, fill=palette.INK)
    return picture


def _dressed(models, hat="Base"):
    return (models["Models/Runner"].wearing(models["Models/JetpackVip"].mesh, "JetpackSocket")
            .wearing(models[catalogue.HAT_FOLDER + hat].mesh, "HatSocket"))


def _posed(model, name, time=0.0):
    return model.posed(next(clip for clip in model.clips if clip.name == name).pose(time))


def cast(models):
    """The characters up close, the markers and the obstacles."""
    stars = [_posed(_dressed(models), "Idle0"), models["Models/Pet"].mesh]
    tiles = [_portrait(mesh, side, 400) for mesh in stars for side in (FRONT, BACK)]
    props = [models[f"Models/{name}"].mesh for name in ("StartLine", "BestMarker", "Jetpack")]
    row = join(mesh.at(2.4 * (index % 3), 0, 3.5 * (index // 3)) for index, mesh in
               enumerate(catalogue.meshes_in(models, catalogue.OBSTACLE_FOLDER).values()))
    return _sheet(tiles + [_portrait(mesh, BACK, 400) for mesh in (*props, row)], 4)


def clips(models):
    """Five frames of every clip."""
    prize = models[catalogue.HAT_FOLDER + "Viking"].mesh
    chest = models["Models/Chest"].wearing(prize, "HatSocket")
    tiles = []
    for model in (_dressed(models), models["Models/Pet"], chest):
        for clip in model.clips:
            frames = [model.posed(clip.pose(time)) for time in np.linspace(0.1, 0.9, 5)]
            side = FRONT if model is chest or clip.name.startswith("Idle") else SIDE
            tiles += [_portrait(mesh, side, 130, clip.name, join(frames)) for mesh in frames]
    return _sheet(tiles, 15)


def hats(models):
    """Every hat as its icon and on the runner."""
    tiles = []
    for name, mesh in catalogue.meshes_in(models, catalogue.HAT_FOLDER).items():
        worn = _posed(_dressed(models, name), "Idle0")
        bust = worn.only(worn.corners[:, 0, 1] > 1.1)
        tiles += [raster.icon(mesh, 190), _portrait(worn, FRONT, 190, name, bust)]
    return _sheet(tiles, 8)


def _shot(models, world, eye, target):
    canvas = raster.Canvas(PHONE, raster.View(eye, target, 70, GAME_SUN))
    canvas.draw(world.only(world.corners[:, 0, 2] < eye[2] + 700))
    canvas.fog(120, 520)
    distance = models["Models/Clouds"].mesh + models["Models/Horizon"].mesh
    canvas.draw(distance.at(z=eye[2]), lit=False)
    shares = np.clip(np.linspace(1.2, -2.2, PHONE[1]), 0, 1)
    sky = np.array([[palette.mix(palette.SKY_HORIZON, palette.SKY_ZENITH, s)] for s in shares])
    backdrop = Image.fromarray(sky.astype(np.uint8)).resize(PHONE).convert("RGBA")
    return Image.alpha_composite(backdrop, canvas.picture())


def world(models):
    """The start, and each land from the ground and from the air, as a phone shows them."""
    chunks = catalogue.meshes_in(models, catalogue.CHUNK_FOLDER).values()
    land = join([*(mesh.at(z=200 * index) for index, mesh in enumerate([*chunks, *chunks])),
                 models["Models/StartLine"].mesh, models["Models/StartCamp"].mesh])
    runner = _dressed(models)
    waiting = (_posed(runner, "Idle1", 0.4).turned(y=180).at(z=-20)
               + _posed(models["Models/Pet"], "Idle").turned(y=205).at(1.3, 0, -18.3))
    tiles = [_shot(models, land + waiting, (0, 1.9, -25), (0, 1.5, -20))]
    for clip, y, z in (("Run", 0, -12), ("Fly", 5, 130), ("Boost", 45, 160), ("Slide", 0, 560),
                       ("Boost", 25, 690), ("Run", 0, 960), ("Tumble", 60, 1000),
                       ("Run", 0, 1340), ("Fly", 22, 1440)):
        figure = _posed(runner, clip, 0.25).at(0, y, z)
        tiles.append(_shot(models, land + figure, (0, y + 3, z - 7), (0, y + 1.4, z)))
    return _sheet(tiles, 5)


SHEETS = (cast, clips, hats, world)
