"""The game's 3D models, built from a few flat-shaded shapes. README.md is their catalogue."""
