; Picking something up: a pluck and a quick glint upward, in the music's key.
i "Bubble" 0     0.09  0.5   420
i "Bell"   0.01  0.5   0.7   81
i "Bell"   0.07  0.6   0.8   86
i "Bell"   0.13  0.8   0.7   93
