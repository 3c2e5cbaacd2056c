// Preloaded into the sanitized test runs: libraries stay loaded until the process ends.
//
// The graphics drivers keep what they allocate in globals of their own and free none of it. Unloaded at exit, they take
// those globals with them, and LeakSanitizer then counts all of it as lost in an unknown module. Kept loaded, it is
// still reachable, and a leak report points at the game again.
extern "C" int dlclose(void*) {
    return 0;
}
