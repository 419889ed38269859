; Liquid runs into a vessel, and a last drop follows.
i "Stream" 0     1.1   0.6   380  720  26
i "Stream" 0     1.1   0.2   1100 1700 50
i "Air"    0     1.1   0.05  2200 3000 0.3
i "Bubble" 1.18  0.12  0.35  820
