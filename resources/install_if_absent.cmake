# Copies SRC to DST only when DST does not exist yet, so that rebuilding never
# replaces a database the program has already been using.
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
