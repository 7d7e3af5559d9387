# Runs a fuzz target over the repository's corpus and then RUNS generated inputs from seed 1.
# New inputs go to a scratch folder emptied first, so the corpus stays as committed and
# every run is the same.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${TARGET} -seed=1 -runs=${RUNS} -timeout=10 -rss_limit_mb=2048
                        -print_final_stats=1 ${SCRATCH} ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} failed (${result}); the input is in the output above")
endif()
