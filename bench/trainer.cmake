tessaro_bench(trainer lx_testsupport)
