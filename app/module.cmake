# The app starts the screens.
# Its install layout carries the command line too (man page, completion).
set(EGD_MODULE_NEEDS ui cli)
set(EGD_MODULE_NEEDS_QT ON)
