// Fontconfig keeps some of its pointers as offsets, so LeakSanitizer takes what they point at for lost.

#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
