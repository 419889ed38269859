; A strike, the rush as the fire takes, and its crackle.
i "Grit"   0     0.14  0.4   3400 900  0.3
i "Air"    0.07  0.55  0.6   220  900  0.25
i "Air"    0.20  0.90  0.25  380  200  0.2
i "Grit"   0.20  1.00  0.5   2600 30   0.25
