; A heavy door: the handle, a long groan from the hinges, the draught, and a bump against the wall.
i "Metal"  0     0.10  0.5   820
i "Wood"   0.06  0.22  0.7   150
i "Creak"  0.12  0.80  1.0   28  95   430
i "Creak"  0.60  0.65  0.6   130 70   520
i "Air"    0.25  1.10  0.08  250 600  0.6
i "Wood"   1.22  0.35  0.6   105
