; Two spadefuls: the blade goes in, and the earth is thrown aside.
{ 2 SPADE
i "Metal"  [0.5 * $SPADE]         0.06  0.2   [1150 - 90 * $SPADE]
i "Grit"   [0.5 * $SPADE]         0.20  0.7   1500  700  0.15
i "Wood"   [0.5 * $SPADE + 0.03]  0.12  0.5   110
i "Grit"   [0.5 * $SPADE + 0.24]  0.24  0.5   600   220  0.25
}
