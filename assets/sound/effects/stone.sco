; A slab grinds along and settles.
i "Air"    0     1.0   0.35  130  170  0.4
i "Grit"   0     1.0   0.9   420  260  0.3
i "Grit"   0.05  0.9   0.25  1700 110  0.6
i "Creak"  0     1.0   0.4   24   33   240
i "Wood"   0.88  0.30  0.9   88
i "Grit"   0.90  0.30  0.15  2600 70   0.1
