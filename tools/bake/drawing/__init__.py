"""From SVG sources to pixels. A change here bakes every picture again."""
