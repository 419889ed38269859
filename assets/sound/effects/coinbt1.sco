; The prize: a fanfare of bells in D major, and coins landing.
i "Bell"   0     0.7   0.8   74
i "Bell"   0.09  0.7   0.8   78
i "Bell"   0.18  0.7   0.8   81
i "Bell"   0.30  1.6   0.9   86
i "Bell"   0.31  1.6   0.5   78
i "Bell"   0.32  1.6   0.5   90
{ 7 COIN
i "Metal"  [0.38 + 0.075 * $COIN + 0.02 * ($COIN % 2)]  0.25  [0.45 - 0.05 * $COIN]  [2700 + 380 * ($COIN % 3)]
}
