; Stepping back from a close-up: a breath of air and two soft falling taps.
i "Air"    0     0.22  0.25  1300  450  0.25
i "Wood"   0     0.14  0.5   440
i "Wood"   0.08  0.20  0.4   294
