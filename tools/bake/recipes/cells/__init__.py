"""Lends the frames of the packaged sheets to other drawings. It bakes nothing itself."""
