; Something magic has happened: bells climbing an open chord.
i "Bell"   0     1.4   0.8   74
i "Bell"   0.10  1.4   0.7   81
i "Bell"   0.20  1.5   0.7   88
i "Bell"   0.30  1.5   0.6   89
i "Bell"   0.42  1.7   0.6   93
i "Air"    0     1.0   0.015 4000 7000 0.4
