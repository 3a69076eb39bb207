// A shared library that is no Qt plugin: the host must say so, not load it.
extern "C" int notAModule() {
    return 42;
}
