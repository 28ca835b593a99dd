"""A clip's frames, labels and stops, and what its children say about them."""

import re

from bake.api import BakeError

from .elements import ClipError, allow, number, one_of, required

_EASE = one_of("linear", "hold", "in", "out", "in-out", "in-back", "out-back", "out-bounce", "out-elastic")
_TRACKS = {"x": ["x"], "y": ["y"], "scale": ["scaleX", "scaleY"], "scale-x": ["scaleX"], "scale-y": ["scaleY"],
           "rotation": ["rotation"], "alpha": ["alpha"]}


class Timeline:
    """The timeline of one `<group>`. Wherever a frame is asked for, a label will do."""

    def __init__(self, group):
        self._frames = required(group, "frames", int) if group.get("frames") else 1
        self._labels = {}
        for label in group.iterfind("label"):
            allow(label, {"name", "frame"})
            if label.get("name") in self._labels:
                raise ClipError(label, f"'{label.get('name')}' is used twice")
            self._labels[required(label, "name")] = required(label, "frame", self._frame)
        self._stops = set()
        for stop in group.iterfind("stop"):
            allow(stop, {"frame"})
            self._stops.add(required(stop, "frame", self._frame))

    def members(self):
        members = {"frames": self._frames, "labels": self._labels, "stops": sorted(self._stops)}
        return {name: value for name, value in members.items() if value and value != 1}

    def spans(self, text):
        """`3-10,14,open,20-` as pairs of first and last frames."""
        return [self._span(word.strip()) for word in text.split(",")]

    def tracks(self, keys):
        tracks = {}
        for key in keys:
            allow(key, {"frame", "ease", *_TRACKS})
            frame = required(key, "frame", self._frame)
            ease = required(key, "ease", _EASE) if key.get("ease") else "linear"
            for attribute in filter(key.get, _TRACKS):
                for track in _TRACKS[attribute]:
                    tracks.setdefault(track, {})[frame] = [frame, required(key, attribute, number), ease]
        return {track: sorted(by_frame.values()) for track, by_frame in tracks.items()}

    def _frame(self, text):
        frame = self._labels.get(text) or (int(text) if text.isdigit() else 0)
        if not 1 <= frame <= self._frames:
            raise BakeError(f"'{text}' is neither a label nor a frame from 1 to {self._frames}")
        return frame

    def _span(self, text):
        if text in self._labels:
            first = self._labels[text]
            return [first, min((frame - 1 for frame in self._labels.values() if frame > first), default=self._frames)]
        span = re.fullmatch(r"(\d+)-(\d*)", text)
        if not span:
            return [self._frame(text)] * 2
        first, last = self._frame(span[1]), self._frame(span[2]) if span[2] else self._frames
        if first > last:
            raise BakeError(f"'{text}' runs backwards")
        return [first, last]
