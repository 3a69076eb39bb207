// The one function of a library that the module needs but that is not there when the
// module is loaded.
int missingDependencyAnswer() {
    return 42;
}
