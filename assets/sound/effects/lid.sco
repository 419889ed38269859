; A small lid comes free, creaks up and leans back.
i "Wood"   0     0.10  0.6   380
i "Creak"  0.04  0.55  0.9   55  150  720
i "Wood"   0.56  0.20  0.7   230
