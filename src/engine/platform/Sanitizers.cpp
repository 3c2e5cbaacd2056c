// The font and graphics libraries keep caches until the process ends; the leak checker is told to expect that.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\nleak:libdbus\nleak:libX11\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
