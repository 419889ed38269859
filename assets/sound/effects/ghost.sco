; Two voices sigh a minor third apart, more sad than frightening.
i "Moan"   0     1.6   0.9   294  440  262
i "Moan"   0.14  1.6   0.45  349  523  311
i "Air"    0     1.8   0.05  500  1200 0.4
