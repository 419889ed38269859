; A sheet is unfolded in two movements.
i "Grit"   0     0.24  0.6   3600 380  0.3
i "Air"    0     0.22  0.15  1800 3400 0.5
i "Grit"   0.20  0.34  0.8   2800 300  0.25
i "Air"    0.22  0.30  0.2   3000 1400 0.3
