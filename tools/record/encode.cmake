# Pipes one recording into the encoder. Unlike a shell's pipe, this fails when either end does.
get_filename_component(folder ${VIDEO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
    COMMAND ${RECORD} ${GAME_DIR} ${LEVEL} ${SCRIPT}
    COMMAND ${VPXENC} --quiet --codec=vp8 --passes=1 --rt --cpu-used=-6 --threads=1 --end-usage=vbr --target-bitrate=220
            --min-q=12 --max-q=34 --static-thresh=100 --kf-max-dist=240 --webm -o ${VIDEO}.part -
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${VIDEO}.part ${VIDEO})
