; Glass clinks, and smaller pieces tinkle after it.
i "Metal"  0     0.55  1.0   2350
i "Bell"   0     0.70  0.4   96
i "Grit"   0     0.16  0.3   6000 700  0.05
i "Metal"  0.09  0.30  0.45  3320
i "Metal"  0.17  0.35  0.35  2790
i "Metal"  0.22  0.22  0.22  4100
i "Metal"  0.33  0.28  0.14  3650
