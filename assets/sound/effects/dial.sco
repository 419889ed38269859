; A dial moves on by one notch: the pawl lifts and drops.
i "Metal"  0      0.03  0.4   2100
i "Metal"  0.045  0.05  0.6   1500
i "Wood"   0.045  0.07  0.8   620
