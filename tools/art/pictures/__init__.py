"""The sprites of the interface and of the particle effects."""
