; Wings beat and draw away.
{ 9 BEAT
i "Air"    [0.088 * $BEAT]         0.085  [0.8 - 0.075 * $BEAT]  [750 + 35 * $BEAT]  300   0.25
i "Air"    [0.088 * $BEAT + 0.01]  0.05   [0.2 - 0.02 * $BEAT]   2800                1700  0.3
}
