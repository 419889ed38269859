# Pipes one recording into the encoder. Unlike a shell's pipe, this fails when either end does.
get_filename_component(folder ${VIDEO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
    COMMAND ${RECORD} ${GAME_DIR} ${LEVEL} ${SCRIPT}
    # VP9 at a constant quality, tuned for pictures of a screen: a room at rest costs next to nothing, so a walkthrough
    # of nine minutes still comes in under 1.2 MB, and the real-time speed keeps a room's build short.
    COMMAND ${VPXENC} --quiet --codec=vp9 --passes=1 --rt --cpu-used=7 --threads=1 --tune-content=screen --end-usage=q
            --cq-level=54 --kf-max-dist=9999 --webm -o ${VIDEO}.part -
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${VIDEO}.part ${VIDEO})
