# Needs nothing: the command line, the tests, the benchmarks and the fuzz targets link it.
set(EGD_MODULE_NEEDS "")
