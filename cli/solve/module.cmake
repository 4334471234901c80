# The batch line and the written forms of a calculation stand on the core and the JSON library.
set(EGD_MODULE_NEEDS core cli/json)
