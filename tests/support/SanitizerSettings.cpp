// The sanitizers' runtimes look these up by name.

// Fontconfig keeps offsets in place of pointers, so whatever Cairo's process-wide font cache holds looks unreachable.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The system's libraries synchronise in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1:halt_on_error=1";
}
