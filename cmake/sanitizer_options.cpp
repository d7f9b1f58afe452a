// Defaults for the sanitizer build, linked into every program it makes.
//
// The leak checker reads each thread's dynamic TLS from what it saw pass
// through __tls_get_addr. With Mesa's threads that record is sometimes
// garbage at exit, and the checker's tracer then crashes ("Tracer caught
// signal 11") after every test has passed. Without the interception the
// blocks are still found through the thread's TLS and the heap, so leaks
// are still reported.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
