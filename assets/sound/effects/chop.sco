; A blade swings, bites, and the wood splinters.
i "Air"    0     0.12  0.15  700  2400 0.8
i "Wood"   0.10  0.18  1.0   240
i "Metal"  0.10  0.07  0.4   1900
i "Grit"   0.10  0.22  0.45  1900 260  0.05
