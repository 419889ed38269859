; Something heavy lands on boards and rocks once.
i "Wood"   0     0.38  1.0   82
i "Wood"   0     0.18  0.6   190
i "Air"    0     0.14  0.25  420  160  0.05
i "Wood"   0.14  0.18  0.25  120
