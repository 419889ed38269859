; The instruments on which the scores in effects/ are played. Every note starts with a time and a length in seconds and
; a level from 0 to 1. Levels only balance the notes of one effect; its loudness is set in CMakeLists.txt.
sr = 44100
ksmps = 4
nchnls = 1
0dbfs = 1

; The same noise in every build.
seed 1

; One way in which a struck thing rings: a sine that dies away in the given time.
opcode Ring, a, iii
    iLevel, iHertz, iSeconds xin
    aDecay expon 1, iSeconds, 0.001
    aAttack linseg 0, 0.0007, 1
    xout poscil:a(iLevel * aDecay * aAttack, iHertz)
endop

; The instant of contact: a few milliseconds of noise around a pitch.
opcode Contact, a, iii
    iLevel, iHertz, iSeconds xin
    aDecay expon iLevel, iSeconds, iLevel / 1000
    xout butterbp:a(noise:a(aDecay, 0), iHertz, iHertz)
endop

; Swells to its height at the given share of the note, then fades to nothing.
opcode Swell, a, i
    iCrest xin
    xout cosseg:a(0, p3 * iCrest, 1, p3 * (1 - iCrest), 0)
endop

; A knock on wood.                                       level, pitch in Hz
instr Wood
    aBody = Ring(1, p5, p3) + Ring(0.7, p5 * 1.58, p3 * 0.7) + Ring(0.55, p5 * 2.71, p3 * 0.5)
    aGrain = Ring(0.4, p5 * 4.13, p3 * 0.3) + Contact(2.5, min(p5 * 6, 4000), 0.03)
    out p4 * (aBody + aGrain) / 4
endin

; A small piece of iron or brass.                        level, pitch in Hz
instr Metal
    aBody = Ring(1, p5, p3) + Ring(0.8, p5 * 1.47, p3 * 0.8) + Ring(0.6, p5 * 2.09, p3 * 0.6)
    aEdge = Ring(0.4, p5 * 2.56, p3 * 0.5) + Ring(0.25, p5 * 3.91, p3 * 0.3) + Contact(2, 4500, 0.015)
    out p4 * (aBody + aEdge) / 4
endin

; A tuned chime, with a slow beat in its note.           level, MIDI note
instr Bell
    iHertz = cpsmidinn(p5)
    aNote = Ring(1, iHertz, p3) + Ring(0.3, iHertz + 2.5, p3) + Ring(0.25, iHertz * 2, p3 * 0.6)
    aStrike = Ring(0.2, iHertz * 2.76, p3 * 0.3) + Ring(0.08, iHertz * 5.4, p3 * 0.1)
    out p4 * (aNote + aStrike) / 4
endin

; Moving air, or one thing brushing another.             level, first and last pitch in Hz, crest (0 to 1)
instr Air
    kHertz expon p5, p3, p6
    aBand butterbp noise:a(1, 0), kHertz, kHertz * 0.8
    out p4 * butterlp:a(aBand, kHertz * 3) * Swell(p7) * sqrt(2000 / kHertz)
endin

; Many tiny breakages: grit, embers, creases.            level, pitch in Hz, grains a second, crest (0 to 1)
instr Grit
    aGrains dust 1, p6
    aBursts = tone:a(aGrains, 90) * 60 * noise:a(1, 0)
    out p4 * butterbp:a(aBursts, p5, p5 * 1.2) * Swell(p7)
endin

; A hinge that sticks and slips, heard through a board.  level, first and last slips a second, the board's pitch in Hz
instr Creak
    kSlips = expon:k(p5, p3, p6) * (1 + randi:k(0.16, 13))
    aSlips mpulse 1, 1 / kSlips
    aBoard = reson:a(aSlips, p7, 60, 1) + reson:a(aSlips, p7 * 1.83, 90, 1) + reson:a(aSlips, p7 * 3.1, 160, 1) / 2
    out p4 * 12 * butterhp:a(aBoard, 200) * Swell(0.4)
endin

; One bubble, rising in pitch as it closes.              level, pitch in Hz
instr Bubble
    aShape expseg 0.001, 0.004, 1, p3 - 0.004, 0.001
    out p4 * poscil:a(aShape, expon:k(p5, p3, p5 * 1.9)) / 2
endin

; Bubbles in a vessel that fills.                        level, first and last pitch in Hz, bubbles a second
instr Stream
    kLevel linen p4, 0.05, p3, p3 / 3
    kHertz expon p5, p3, p6
    if metro:k(p7 * (1 + randh:k(0.6, 30))) == 1 then
        schedulek "Bubble", 0, random:k(0.05, 0.12), kLevel * random:k(0.3, 1), kHertz * random:k(0.7, 1.5)
    endif
endin

; A breathy, wavering "oo".                              level, first, highest and last pitch in Hz
instr Moan
    kHertz = cosseg:k(p5, p3 * 0.4, p6, p3 * 0.6, p7) * (1 + poscil:k(0.018, 5.5))
    aVoice = poscil:a(1, kHertz) + poscil:a(0.22, kHertz * 2) + poscil:a(0.05, kHertz * 3)
    aBreath butterbp noise:a(2, 0), kHertz * 2, 220
    out p4 * (aVoice + aBreath) * Swell(0.35) / 4
endin
