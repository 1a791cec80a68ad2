"""Generators of the game's models, pictures and sounds."""
