; A key bites, the bolt slides and shoots home.
i "Metal"  0     0.06  0.45  1750
i "Grit"   0.03  0.14  0.18  3000 500  0.6
i "Metal"  0.16  0.20  0.9   930
i "Wood"   0.16  0.16  0.8   210
i "Metal"  0.21  0.10  0.25  1320
