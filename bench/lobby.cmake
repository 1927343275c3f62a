tessaro_bench(lobby lx_testsupport)
