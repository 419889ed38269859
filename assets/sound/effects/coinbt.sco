; The prize wheel: a push, then pegs flicking past the pointer ever more slowly.
i "Air"    0      0.7   0.14  1500  400  0.15
{ 15 PEG
i "Wood"   [0.028 * $PEG + 0.0019 * $PEG * $PEG]  0.06  [0.9 - 0.02 * $PEG]  [1050 - 18 * $PEG]
}
