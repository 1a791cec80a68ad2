"""Every model of the game, by its path under assets/ without the extension."""

from art.models import chest, course, hats, lands, pet, runner, sky
from art.models.rig import Model

HAT_FOLDER = "Hats/Models/"
ICON_FOLDER = "Hats/Textures/"
CHUNK_FOLDER = "Models/Chunks/"
DETAIL_FOLDER = "Models/ChunkDetails/"
OBSTACLE_FOLDER = "Models/Obstacles/"


def build():
    """All models, freshly made."""
    chunks = lands.chunks()
    folders = {
        "Models/": {"Jetpack": runner.jetpack(), "JetpackVip": runner.jetpack_vip(),
                    "StartLine": course.start_line(), "StartCamp": course.start_camp(),
                    "DistanceMarker": course.distance_marker(), "BestMarker": course.best_marker(),
                    "LandingRing": course.landing_ring(), "LandingTarget": course.landing_target(),
                    "Clouds": sky.clouds(), "LowCloud": sky.low_cloud(),
                    "Horizon": sky.horizon()},
        CHUNK_FOLDER: {name: chunk.land for name, chunk in chunks.items()},
        DETAIL_FOLDER: {name: chunk.details for name, chunk in chunks.items()},
        OBSTACLE_FOLDER: course.obstacles(), HAT_FOLDER: hats.hats()}
    return {"Models/Runner": runner.runner(), "Models/Pet": pet.pet(),
            "Models/Chest": chest.chest(),
            **{folder + name: Model(mesh) for folder, meshes in folders.items()
               for name, mesh in meshes.items()}}


def meshes_in(models, folder):
    """The meshes of the models in one folder, by name."""
    return {path.removeprefix(folder): model.mesh for path, model in models.items()
            if path.startswith(folder)}
